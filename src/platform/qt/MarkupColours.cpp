/*
 * Colours an editor for a document kind in three steps: choose the Scintilla lexer, give it any
 * word lists, then set the text colour of the styles a table lists by number and role.
 * colourMarkup picks the branch, and the scheme turns a role into a colour. A style missing from
 * the table in use keeps the colour it had; clearMarkup gives every style the default look again.
 * The words that addMarkupWords collects are shared by all editors and read only when a page gets
 * the HTML lexer.
 */
#include "platform/qt/MarkupColours.h"

#include "code/CssStyle.h"
#include "code/LexerStyles.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerjson.h>
#include <Qsci/qscilexermarkdown.h>
#include <Qsci/qsciscintilla.h>

#include <QColor>

#include <span>
#include <string>
#include <utility>

namespace quillet {

namespace ls = lexer_styles;

// The constants of lexer_styles must carry the same numbers as QScintilla's enumerations. A
// library that numbers one of the styles named here differently stops the build instead of mixing
// up styles at run time.
static_assert(ls::kHtmlTag == QsciLexerHTML::Tag && ls::kHtmlValue == QsciLexerHTML::HTMLValue &&
              ls::kHtmlDoubleString == QsciLexerHTML::HTMLDoubleQuotedString &&
              ls::kScriptStart == QsciLexerHTML::JavaScriptStart &&
              ls::kScriptRegex == QsciLexerHTML::JavaScriptRegex &&
              ls::kCStringRaw == QsciLexerCPP::RawString &&
              ls::kCEscapeSequence == QsciLexerCPP::EscapeSequence &&
              ls::kJsonError == QsciLexerJSON::Error &&
              ls::kJsonPropertyName == QsciLexerJSON::Property);
// paintCss adds a CSS style number to kPageCssBase, and an editor has one table of styles. The
// base therefore has to lie above PHPVariable, and the base plus the limit may not pass STYLE_MAX,
// Scintilla's highest style number.
static_assert(kPageCssBase > QsciLexerHTML::PHPVariable &&
              kPageCssBase + kCssStyleLimit <= QsciScintillaBase::STYLE_MAX);

namespace {

using Role = MarkupRole;

using StyleRoles = std::span<const std::pair<int, Role>>;

// Serves HTML and XML alike, as both lexers share these numbers. Known and unknown names have the
// same role, so a tag missing from the word lists is coloured like any other.
constexpr std::pair<int, Role> kMarkupRoles[] = {
    {QsciLexerHTML::Tag, Role::Tag},
    {QsciLexerHTML::UnknownTag, Role::Tag},
    {QsciLexerHTML::XMLTagEnd, Role::Tag},
    {QsciLexerHTML::XMLStart, Role::Tag},
    {QsciLexerHTML::XMLEnd, Role::Tag},
    {QsciLexerHTML::Script, Role::Tag},
    {QsciLexerHTML::SGMLDefault, Role::Tag},
    {QsciLexerHTML::SGMLCommand, Role::Tag},
    {QsciLexerHTML::Attribute, Role::Attribute},
    {QsciLexerHTML::UnknownAttribute, Role::Attribute},
    {QsciLexerHTML::HTMLNumber, Role::Value},
    {QsciLexerHTML::HTMLDoubleQuotedString, Role::Value},
    {QsciLexerHTML::HTMLSingleQuotedString, Role::Value},
    {QsciLexerHTML::HTMLValue, Role::Value},
    {QsciLexerHTML::SGMLDoubleQuotedString, Role::Value},
    {QsciLexerHTML::SGMLSingleQuotedString, Role::Value},
    {QsciLexerHTML::CDATA, Role::Value},
    {QsciLexerHTML::HTMLComment, Role::Comment},
    {QsciLexerHTML::SGMLComment, Role::Comment},
    {QsciLexerHTML::Entity, Role::Reference},
    {QsciLexerHTML::SGMLEntity, Role::Reference},
    {QsciLexerHTML::JavaScriptKeyword, Role::Tag},
    {QsciLexerHTML::JavaScriptDoubleQuotedString, Role::Value},
    {QsciLexerHTML::JavaScriptSingleQuotedString, Role::Value},
    {QsciLexerHTML::JavaScriptUnclosedString, Role::Value},
    {QsciLexerHTML::JavaScriptRegex, Role::Reference},
    {QsciLexerHTML::JavaScriptNumber, Role::Number},
    {QsciLexerHTML::JavaScriptComment, Role::Comment},
    {QsciLexerHTML::JavaScriptCommentLine, Role::Comment},
    {QsciLexerHTML::JavaScriptCommentDoc, Role::Comment},
};

// Keyed by CssStyle rather than by final style number, because paintCss shifts the numbers by its
// base.
constexpr std::pair<CssStyle, Role> kCssRoles[] = {
    {CssStyle::Tag, Role::Tag},
    {CssStyle::Class, Role::Selector},
    {CssStyle::Id, Role::Selector},
    {CssStyle::PseudoClass, Role::Selector},
    {CssStyle::PseudoElement, Role::Selector},
    {CssStyle::Attribute, Role::Selector},
    {CssStyle::Property, Role::Attribute},
    {CssStyle::Value, Role::Keyword},
    {CssStyle::Number, Role::Number},
    {CssStyle::Comment, Role::Comment},
    {CssStyle::Important, Role::Emphasis},
    {CssStyle::AtRule, Role::Reference},
    {CssStyle::DoubleString, Role::Value},
    {CssStyle::SingleString, Role::Value},
};

// Numbers of the C-family lexer, which differ from those of script inside a page. Keywords, quoted
// strings, numbers and comments have the same roles in both tables, so script looks alike in both
// places.
constexpr std::pair<int, Role> kScriptRoles[] = {
    {QsciLexerCPP::Comment, Role::Comment},
    {QsciLexerCPP::CommentLine, Role::Comment},
    {QsciLexerCPP::CommentDoc, Role::Comment},
    {QsciLexerCPP::CommentLineDoc, Role::Comment},
    {QsciLexerCPP::CommentDocKeyword, Role::Comment},
    {QsciLexerCPP::CommentDocKeywordError, Role::Comment},
    {QsciLexerCPP::Number, Role::Number},
    {QsciLexerCPP::Keyword, Role::Tag},
    {QsciLexerCPP::KeywordSet2, Role::Keyword},
    {QsciLexerCPP::DoubleQuotedString, Role::Value},
    {QsciLexerCPP::SingleQuotedString, Role::Value},
    {QsciLexerCPP::UnclosedString, Role::Value},
    {QsciLexerCPP::RawString, Role::Value},
    {QsciLexerCPP::EscapeSequence, Role::Value},
    {QsciLexerCPP::Regex, Role::Reference},
};

// An unclosed string shares the emphasis role with a syntax error, so broken JSON stands out from
// ordinary strings.
constexpr std::pair<int, Role> kJsonRoles[] = {
    {QsciLexerJSON::Number, Role::Number},           {QsciLexerJSON::String, Role::Value},
    {QsciLexerJSON::UnclosedString, Role::Emphasis}, {QsciLexerJSON::Property, Role::Attribute},
    {QsciLexerJSON::EscapeSequence, Role::Value},    {QsciLexerJSON::CommentLine, Role::Comment},
    {QsciLexerJSON::CommentBlock, Role::Comment},    {QsciLexerJSON::IRI, Role::Reference},
    {QsciLexerJSON::IRICompact, Role::Reference},    {QsciLexerJSON::Keyword, Role::Keyword},
    {QsciLexerJSON::KeywordLD, Role::Tag},           {QsciLexerJSON::Error, Role::Emphasis},
};

// Only colours change, so all six heading levels look the same, and so do strong and plain
// emphasis.
constexpr std::pair<int, Role> kMarkdownRoles[] = {
    {QsciLexerMarkdown::Special, Role::Tag},
    {QsciLexerMarkdown::StrongEmphasisAsterisks, Role::Attribute},
    {QsciLexerMarkdown::StrongEmphasisUnderscores, Role::Attribute},
    {QsciLexerMarkdown::EmphasisAsterisks, Role::Attribute},
    {QsciLexerMarkdown::EmphasisUnderscores, Role::Attribute},
    {QsciLexerMarkdown::Header1, Role::Emphasis},
    {QsciLexerMarkdown::Header2, Role::Emphasis},
    {QsciLexerMarkdown::Header3, Role::Emphasis},
    {QsciLexerMarkdown::Header4, Role::Emphasis},
    {QsciLexerMarkdown::Header5, Role::Emphasis},
    {QsciLexerMarkdown::Header6, Role::Emphasis},
    {QsciLexerMarkdown::Prechar, Role::Tag},
    {QsciLexerMarkdown::UnorderedListItem, Role::Tag},
    {QsciLexerMarkdown::OrderedListItem, Role::Tag},
    {QsciLexerMarkdown::BlockQuote, Role::Comment},
    {QsciLexerMarkdown::StrikeOut, Role::Comment},
    {QsciLexerMarkdown::HorizontalRule, Role::Tag},
    {QsciLexerMarkdown::Link, Role::Reference},
    {QsciLexerMarkdown::CodeBackticks, Role::Value},
    {QsciLexerMarkdown::CodeDoubleBackticks, Role::Value},
    {QsciLexerMarkdown::CodeBlock, Role::Value},
};

// Element and attribute names added to the lexer's first list, which holds both.
std::string addedWords;

// The typed parameters settle the overload: a literal 0 as the last argument of SendScintilla
// would fit both its number and its pointer forms.
void send(QsciScintilla& editor, unsigned int message, unsigned long w, long l = 0) {
    editor.SendScintilla(message, w, l);
}

// A new lexer styles the text anew from its start, as the lines are shown.
void setLexer(QsciScintilla& editor, int lexer) {
    send(editor, QsciScintillaBase::SCI_SETLEXER, static_cast<unsigned long>(lexer));
    // Moves the end of the styled text back to byte 0, so style bytes left by the former lexer no
    // longer count as done.
    send(editor, QsciScintillaBase::SCI_STARTSTYLING, 0);
}

void setKeywords(QsciScintilla& editor, int set, const std::string& words) {
    editor.SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, static_cast<unsigned long>(set),
                         words.c_str());
}

// QsciLexer returns null for a set it has no words for, and a std::string must not be built from
// null. It counts sets from 1, while Scintilla counts from 0.
std::string wordsOf(const QsciLexer& lexer, int set) {
    const char* words = lexer.keywords(set);
    return words ? words : "";
}

void paint(QsciScintilla& editor, int style, Role role, ColourScheme scheme) {
    const Rgb colour = roleColour(role).in(scheme);
    editor.SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, static_cast<unsigned long>(style),
                         QColor(colour.red, colour.green, colour.blue));
}

void paintAll(QsciScintilla& editor, StyleRoles roles, ColourScheme scheme) {
    for (const auto& [style, role] : roles)
        paint(editor, style, role, scheme);
}

// CSS in a stylesheet's window at its own numbers, in a page above the HTML lexer's.
void paintCss(QsciScintilla& editor, int base, ColourScheme scheme) {
    for (const auto& [style, role] : kCssRoles)
        paint(editor, base + static_cast<int>(style), role, scheme);
}

void colourPage(QsciScintilla& editor, int lexer, ColourScheme scheme) {
    // The lexer object lends its lists of known tags, attributes and script keywords.
    const QsciLexerHTML words;
    // Word lists belong to the lexer in place, so the lexer comes first; lists sent before it
    // would go to the former one.
    setLexer(editor, lexer);
    if (lexer == QsciScintillaBase::SCLEX_HTML) {
        // QScintilla's set 1 becomes Scintilla's list 0. addedWords is either empty or begins with
        // a space, so the last library word and the first added one stay apart: "xmlns" and "
        // video" give "xmlns video", not "xmlnsvideo".
        setKeywords(editor, 0, wordsOf(words, 1) + addedWords);
        setKeywords(editor, 1, wordsOf(words, 2));
        paintCss(editor, kPageCssBase, scheme);
    }
    paintAll(editor, kMarkupRoles, scheme);
}

void colourScript(QsciScintilla& editor, ColourScheme scheme) {
    const QsciLexerJavaScript words;
    setLexer(editor, QsciScintillaBase::SCLEX_CPP);
    setKeywords(editor, 0, wordsOf(words, 1));
    setKeywords(editor, 1, wordsOf(words, 2));
    // Text between backquotes, a JavaScript template literal, then gets the raw string style,
    // which kScriptRoles colours as a value.
    editor.SendScintilla(QsciScintillaBase::SCI_SETPROPERTY, "lexer.cpp.backquoted.strings", "1");
    // JavaScript has no preprocessor, so the lexer must not grey out text as an inactive #if
    // branch.
    editor.SendScintilla(QsciScintillaBase::SCI_SETPROPERTY, "lexer.cpp.track.preprocessor", "0");
    paintAll(editor, kScriptRoles, scheme);
}

void colourJson(QsciScintilla& editor, ColourScheme scheme) {
    const QsciLexerJSON words;
    setLexer(editor, QsciScintillaBase::SCLEX_JSON);
    setKeywords(editor, 0, wordsOf(words, 1));
    setKeywords(editor, 1, wordsOf(words, 2));
    paintAll(editor, kJsonRoles, scheme);
}

} // namespace

// The space goes before each list, so "video audio" and "async" append " video audio async". Calls
// add up, and repeated words are kept.
void addMarkupWords(std::string_view elements, std::string_view attributes) {
    for (const std::string_view words : {elements, attributes}) {
        addedWords += ' ';
        addedWords += words;
    }
}

void colourMarkup(QsciScintilla& editor, DocumentKind kind, ColourScheme scheme) {
    switch (kind) {
    case DocumentKind::Html:
        colourPage(editor, QsciScintillaBase::SCLEX_HTML, scheme);
        break;
    case DocumentKind::Xml:
        colourPage(editor, QsciScintillaBase::SCLEX_XML, scheme);
        break;
    case DocumentKind::Css:
        // The program's own scan styles it (CodeColouring), as it does the CSS of pages.
        setLexer(editor, QsciScintillaBase::SCLEX_CONTAINER);
        paintCss(editor, 0, scheme);
        break;
    case DocumentKind::JavaScript:
        colourScript(editor, scheme);
        break;
    case DocumentKind::Json:
        colourJson(editor, scheme);
        break;
    case DocumentKind::Markdown:
        setLexer(editor, QsciScintillaBase::SCLEX_MARKDOWN);
        paintAll(editor, kMarkdownRoles, scheme);
        break;
    case DocumentKind::Plain:
        clearMarkup(editor);
        break;
    }
}

void clearMarkup(QsciScintilla& editor) {
    setLexer(editor, QsciScintillaBase::SCLEX_CONTAINER);
    // Sets every style byte to 0, which by itself is not the default style; the next call gives
    // style 0 the default look.
    editor.SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
    // Copies the default style over all others, Scintilla's own such as the line numbers'
    // included, so a look set for one of those has to be set again afterwards.
    editor.SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
}

} // namespace quillet
