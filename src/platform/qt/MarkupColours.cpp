#include "platform/qt/MarkupColours.h"

#include "code/CssStyle.h"
#include "code/LexerStyles.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerjson.h>
#include <Qsci/qscilexermarkdown.h>
#include <Qsci/qsciscintilla.h>

#include <array>
#include <span>
#include <string>
#include <utility>

namespace quillet {

namespace ls = lexer_styles;

static_assert(ls::kHtmlTag == QsciLexerHTML::Tag && ls::kHtmlValue == QsciLexerHTML::HTMLValue &&
              ls::kHtmlDoubleString == QsciLexerHTML::HTMLDoubleQuotedString &&
              ls::kScriptStart == QsciLexerHTML::JavaScriptStart &&
              ls::kScriptRegex == QsciLexerHTML::JavaScriptRegex &&
              ls::kCStringRaw == QsciLexerCPP::RawString &&
              ls::kCEscapeSequence == QsciLexerCPP::EscapeSequence &&
              ls::kJsonError == QsciLexerJSON::Error &&
              ls::kJsonPropertyName == QsciLexerJSON::Property);
static_assert(kPageCssBase > QsciLexerHTML::PHPVariable &&
              kPageCssBase + kCssStyleLimit <= QsciScintillaBase::STYLE_MAX);

namespace {

// Scintilla colours are 0xBBGGRR.
constexpr long rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

// What a colour marks, in every language alike.
enum class Role {
    Tag,
    Attribute,
    Value,
    Comment,
    Reference,
    Number,
    Selector,
    Keyword,
    Emphasis,
};

// A restrained palette for the white page, one colour for each role.
constexpr std::array<long, 9> kPalette{
    rgb(0, 0, 128),     // Tag: elements, CSS type selectors, script keywords
    rgb(128, 0, 0),     // Attribute: attributes, CSS properties, JSON names
    rgb(0, 100, 0),     // Value: attribute values and strings
    rgb(128, 128, 128), // Comment
    rgb(128, 0, 128),   // Reference: character references, at-rules, regular expressions
    rgb(160, 80, 0),    // Number: numbers and their units
    rgb(0, 110, 130),   // Selector: classes, ids, pseudo-classes, attribute selectors
    rgb(0, 70, 170),    // Keyword: CSS values, JSON's true, false and null
    rgb(190, 0, 0),     // Emphasis: !important, errors, Markdown headers
};

using StyleRoles = std::span<const std::pair<int, Role>>;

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

constexpr std::pair<int, Role> kJsonRoles[] = {
    {QsciLexerJSON::Number, Role::Number},           {QsciLexerJSON::String, Role::Value},
    {QsciLexerJSON::UnclosedString, Role::Emphasis}, {QsciLexerJSON::Property, Role::Attribute},
    {QsciLexerJSON::EscapeSequence, Role::Value},    {QsciLexerJSON::CommentLine, Role::Comment},
    {QsciLexerJSON::CommentBlock, Role::Comment},    {QsciLexerJSON::IRI, Role::Reference},
    {QsciLexerJSON::IRICompact, Role::Reference},    {QsciLexerJSON::Keyword, Role::Keyword},
    {QsciLexerJSON::KeywordLD, Role::Tag},           {QsciLexerJSON::Error, Role::Emphasis},
};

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

void send(QsciScintilla& editor, unsigned int message, unsigned long w, long l = 0) {
    editor.SendScintilla(message, w, l);
}

// A new lexer styles the text anew from its start, as the lines are shown.
void setLexer(QsciScintilla& editor, int lexer) {
    send(editor, QsciScintillaBase::SCI_SETLEXER, static_cast<unsigned long>(lexer));
    send(editor, QsciScintillaBase::SCI_STARTSTYLING, 0);
}

void setKeywords(QsciScintilla& editor, int set, const std::string& words) {
    editor.SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, static_cast<unsigned long>(set),
                         words.c_str());
}

std::string wordsOf(const QsciLexer& lexer, int set) {
    const char* words = lexer.keywords(set);
    return words ? words : "";
}

void paint(QsciScintilla& editor, int style, Role role) {
    send(editor, QsciScintillaBase::SCI_STYLESETFORE, static_cast<unsigned long>(style),
         kPalette[static_cast<size_t>(role)]);
}

void paintAll(QsciScintilla& editor, StyleRoles roles) {
    for (const auto& [style, role] : roles)
        paint(editor, style, role);
}

// CSS in a stylesheet's window at its own numbers, in a page above the HTML lexer's.
void paintCss(QsciScintilla& editor, int base) {
    for (const auto& [style, role] : kCssRoles)
        paint(editor, base + static_cast<int>(style), role);
}

void colourPage(QsciScintilla& editor, int lexer) {
    // The lexer object lends its lists of known tags, attributes and script keywords.
    const QsciLexerHTML words;
    setLexer(editor, lexer);
    if (lexer == QsciScintillaBase::SCLEX_HTML) {
        setKeywords(editor, 0, wordsOf(words, 1) + addedWords);
        setKeywords(editor, 1, wordsOf(words, 2));
        paintCss(editor, kPageCssBase);
    }
    paintAll(editor, kMarkupRoles);
}

void colourScript(QsciScintilla& editor) {
    const QsciLexerJavaScript words;
    setLexer(editor, QsciScintillaBase::SCLEX_CPP);
    setKeywords(editor, 0, wordsOf(words, 1));
    setKeywords(editor, 1, wordsOf(words, 2));
    editor.SendScintilla(QsciScintillaBase::SCI_SETPROPERTY, "lexer.cpp.backquoted.strings", "1");
    editor.SendScintilla(QsciScintillaBase::SCI_SETPROPERTY, "lexer.cpp.track.preprocessor", "0");
    paintAll(editor, kScriptRoles);
}

void colourJson(QsciScintilla& editor) {
    const QsciLexerJSON words;
    setLexer(editor, QsciScintillaBase::SCLEX_JSON);
    setKeywords(editor, 0, wordsOf(words, 1));
    setKeywords(editor, 1, wordsOf(words, 2));
    paintAll(editor, kJsonRoles);
}

} // namespace

void addMarkupWords(std::string_view elements, std::string_view attributes) {
    for (const std::string_view words : {elements, attributes}) {
        addedWords += ' ';
        addedWords += words;
    }
}

void colourMarkup(QsciScintilla& editor, DocumentKind kind) {
    switch (kind) {
    case DocumentKind::Html:
        colourPage(editor, QsciScintillaBase::SCLEX_HTML);
        break;
    case DocumentKind::Xml:
        colourPage(editor, QsciScintillaBase::SCLEX_XML);
        break;
    case DocumentKind::Css:
        // The program's own scan styles it (CodeColouring), as it does the CSS of pages.
        setLexer(editor, QsciScintillaBase::SCLEX_CONTAINER);
        paintCss(editor, 0);
        break;
    case DocumentKind::JavaScript:
        colourScript(editor);
        break;
    case DocumentKind::Json:
        colourJson(editor);
        break;
    case DocumentKind::Markdown:
        setLexer(editor, QsciScintillaBase::SCLEX_MARKDOWN);
        paintAll(editor, kMarkdownRoles);
        break;
    case DocumentKind::Plain:
        clearMarkup(editor);
        break;
    }
}

void clearMarkup(QsciScintilla& editor) {
    setLexer(editor, QsciScintillaBase::SCLEX_CONTAINER);
    editor.SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
    editor.SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
}

} // namespace quillet
