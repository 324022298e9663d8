/*
 * Switches an editor between coloured HTML markup and plain text by sending Scintilla messages
 * directly. colourMarkup chooses the HTML lexer, gives it its word lists and then sets the text
 * colours of the styles in the table; clearMarkup undoes this. The words from addMarkupWords
 * gather in one string shared by all editors, so they must be added before an editor is coloured
 * to take effect there.
 */
#include "platform/qt/MarkupColours.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <string>
#include <utility>

namespace quillet {

namespace {

// Scintilla colours are 0xBBGGRR.
constexpr long rgb(int red, int green, int blue) {
    // Red goes in the lowest byte: rgb(0, 0, 128) gives 0x800000, a dark blue.
    return red | (green << 8) | (blue << 16);
}

// A restrained palette for the white page.
constexpr long kTag = rgb(0, 0, 128);
constexpr long kAttribute = rgb(128, 0, 0);
constexpr long kValue = rgb(0, 100, 0);
constexpr long kComment = rgb(128, 128, 128);
constexpr long kReference = rgb(128, 0, 128);

// Pairs a lexer style with its text colour. A style left out here, such as plain text, keeps the
// colour it already has.
constexpr std::pair<int, long> kStyleColours[] = {
    {QsciLexerHTML::Tag, kTag},
    {QsciLexerHTML::UnknownTag, kTag},
    {QsciLexerHTML::XMLTagEnd, kTag},
    {QsciLexerHTML::XMLStart, kTag},
    {QsciLexerHTML::XMLEnd, kTag},
    {QsciLexerHTML::Script, kTag},
    {QsciLexerHTML::SGMLDefault, kTag},
    {QsciLexerHTML::SGMLCommand, kTag},
    {QsciLexerHTML::Attribute, kAttribute},
    {QsciLexerHTML::UnknownAttribute, kAttribute},
    {QsciLexerHTML::HTMLNumber, kValue},
    {QsciLexerHTML::HTMLDoubleQuotedString, kValue},
    {QsciLexerHTML::HTMLSingleQuotedString, kValue},
    {QsciLexerHTML::HTMLValue, kValue},
    {QsciLexerHTML::SGMLDoubleQuotedString, kValue},
    {QsciLexerHTML::SGMLSingleQuotedString, kValue},
    {QsciLexerHTML::CDATA, kValue},
    {QsciLexerHTML::HTMLComment, kComment},
    {QsciLexerHTML::SGMLComment, kComment},
    {QsciLexerHTML::Entity, kReference},
    {QsciLexerHTML::SGMLEntity, kReference},
    {QsciLexerHTML::JavaScriptKeyword, kTag},
    {QsciLexerHTML::JavaScriptDoubleQuotedString, kValue},
    {QsciLexerHTML::JavaScriptSingleQuotedString, kValue},
    {QsciLexerHTML::JavaScriptUnclosedString, kValue},
    {QsciLexerHTML::JavaScriptRegex, kValue},
    {QsciLexerHTML::JavaScriptNumber, kValue},
    {QsciLexerHTML::JavaScriptComment, kComment},
    {QsciLexerHTML::JavaScriptCommentLine, kComment},
    {QsciLexerHTML::JavaScriptCommentDoc, kComment},
};

// Element and attribute names added to the lexer's first list, which holds both.
std::string addedWords;

} // namespace

void addMarkupWords(std::string_view elements, std::string_view attributes) {
    for (const std::string_view words : {elements, attributes}) {
        // The space in front keeps words apart, both from earlier calls and from the lexer's own
        // list, which this string is appended to: "section" and "role" add " section role".
        addedWords += ' ';
        addedWords += words;
    }
}

void colourMarkup(QsciScintilla& editor) {
    // The lexer object lends its lists of known tags, attributes and script keywords.
    const QsciLexerHTML lexer;
    // The lexer is chosen by message and not with setLexer, which would also apply the fonts of
    // the lexer object. That object is needed only until this function ends.
    editor.SendScintilla(QsciScintillaBase::SCI_SETLEXER,
                         static_cast<unsigned long>(QsciScintillaBase::SCLEX_HTML));
    // QScintilla numbers the word sets from 1 and Scintilla from 0, so set 1 goes to list 0. The
    // added words join that list only, not the script keywords in set 2.
    for (int set = 1; set <= 2; ++set) {
        const char* own = lexer.keywords(set);
        const std::string words = std::string(own ? own : "") + (set == 1 ? addedWords : "");
        editor.SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS,
                             static_cast<unsigned long>(set - 1), words.c_str());
    }
    for (const auto& [style, colour] : kStyleColours)
        editor.SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, static_cast<unsigned long>(style),
                             colour);
}

void clearMarkup(QsciScintilla& editor) {
    editor.SendScintilla(QsciScintillaBase::SCI_SETLEXER,
                         static_cast<unsigned long>(QsciScintillaBase::SCLEX_CONTAINER));
    // Taking the lexer away leaves the style numbers it gave to the text, so these are reset as
    // well.
    editor.SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
    // Makes the other styles copies of the default one. This is not limited to the styles coloured
    // above, so one set elsewhere loses its look too.
    editor.SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
}

} // namespace quillet
