/*
 * Maps a style number back to the language of the text it colours, and tells whether that text is
 * a comment or string and whether its words may be spell-checked. The lexers reuse the same
 * numbers, so a style means something only together with the document's kind. The spell-check
 * answer rests on the other two: the language is found first, and only CSS and JavaScript need the
 * closer look.
 */
#include "code/SubLanguage.h"

#include "code/CssStyle.h"
#include "code/LexerStyles.h"

namespace quillet {

namespace ls = lexer_styles;

namespace {

// The HTML lexer's client-side and server-side JavaScript styles.
constexpr bool isPageScriptStyle(int style) {
    return (style >= ls::kScriptStart && style <= ls::kScriptRegex) || (style >= 55 && style <= 67);
}

bool isCssCommentOrString(CssStyle style) {
    return style == CssStyle::Comment || style == CssStyle::DoubleString ||
           style == CssStyle::SingleString;
}

bool isPageScriptCommentOrString(int style) {
    switch (style) {
    case ls::kScriptComment:
    case ls::kScriptCommentLine:
    case ls::kScriptCommentDoc:
    case ls::kScriptDoubleString:
    case ls::kScriptSingleString:
    case ls::kScriptStringEol:
        return true;
    default:
        return false;
    }
}

// Only for the styles of a JavaScript file: 1 is a comment here but a tag in a page.
bool isScriptFileCommentOrString(int style) {
    switch (style) {
    case ls::kCComment:
    case ls::kCCommentLine:
    case ls::kCCommentDoc:
    case ls::kCString:
    case ls::kCCharacter:
    case ls::kCStringEol:
    case ls::kCCommentLineDoc:
    case ls::kCCommentDocKeyword:
    case ls::kCCommentDocKeywordError:
    case ls::kCStringRaw:
        return true;
    default:
        return false;
    }
}

} // namespace

SubLanguage subLanguageOfStyle(DocumentKind kind, int style) {
    // A style byte read through a signed char arrives negative: -126 becomes 130, which in a page
    // is CSS style 2, a class.
    style &= 0xFF;
    switch (kind) {
    case DocumentKind::Html:
        if (pageCssStyle(style))
            return SubLanguage::Css;
        return isPageScriptStyle(style) ? SubLanguage::JavaScript : SubLanguage::Markup;
    case DocumentKind::Xml:
        return SubLanguage::Markup;
    case DocumentKind::Css:
        return SubLanguage::Css;
    case DocumentKind::JavaScript:
        return SubLanguage::JavaScript;
    case DocumentKind::Json:
        return SubLanguage::Json;
    case DocumentKind::Markdown:
        return SubLanguage::Markdown;
    case DocumentKind::Plain:
        break;
    }
    return SubLanguage::Text;
}

bool isCodeCommentOrString(DocumentKind kind, int style) {
    style &= 0xFF;
    switch (kind) {
    case DocumentKind::Html:
        if (const auto css = pageCssStyle(style))
            return isCssCommentOrString(*css);
        return isPageScriptCommentOrString(style);
    case DocumentKind::Css:
        // The bound keeps the cast within a byte's meaning here; a number in it that names no
        // style, such as 4, matches nothing.
        return style >= 0 && style < kCssStyleLimit &&
               isCssCommentOrString(static_cast<CssStyle>(style));
    case DocumentKind::JavaScript:
        return isScriptFileCommentOrString(style);
    default:
        return false;
    }
}

bool maySpellCheckStyle(DocumentKind kind, int style) {
    const SubLanguage language = subLanguageOfStyle(kind, style);
    // Text outside these two languages is checked whatever its style. In a page, 137 is a CSS
    // comment and is checked, while 134 is a property and is not.
    if (language != SubLanguage::Css && language != SubLanguage::JavaScript)
        return true;
    return isCodeCommentOrString(kind, style);
}

} // namespace quillet
