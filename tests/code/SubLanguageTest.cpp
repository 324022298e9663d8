/*
 * Checks how a file's name gives its DocumentKind, and how that kind together with a style number
 * tells which language a piece of text is in. The same pair also decides whether the text is a
 * comment or string and whether its spelling may be checked. The kind is needed because the style
 * number alone is not enough: CSS has its plain CssStyle numbers in a style sheet but shifted ones
 * in a page.
 */
#include "code/SubLanguage.h"
#include "code/CssStyle.h"
#include "code/DocumentKind.h"
#include "code/LexerStyles.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

namespace ls = lexer_styles;

// The extension is what follows the last dot of the file's own name. A name that only starts with
// a dot, like .css, has none, and neither does notes in a folder called a.css.
TEST(DocumentKind, FollowsTheFilesExtensionInAnyCase) {
    const struct {
        const char* path;
        bool htmlCaption;
        DocumentKind kind;
    } cases[] = {
        {"C:\\WEB\\INDEX.HTM", true, DocumentKind::Html},
        {"/home/u/site/STYLE.CSS", false, DocumentKind::Css},
        {"/home/u/app.js", false, DocumentKind::JavaScript},
        {"/home/u/APP.MJS", false, DocumentKind::JavaScript},
        {"/home/u/data.json", false, DocumentKind::Json},
        {"/home/u/feed.xml", false, DocumentKind::Xml},
        {"/home/u/logo.svg", false, DocumentKind::Xml},
        {"/home/u/README.md", false, DocumentKind::Markdown},
        {"/home/u/notes.txt", false, DocumentKind::Plain},
        {"/home/u/css", false, DocumentKind::Plain},
        {"/home/u/.css", false, DocumentKind::Plain},
        {"/home/u/a.css/notes", false, DocumentKind::Plain},
        {"Untitled:2", false, DocumentKind::Plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(documentKindOf(c.path, c.htmlCaption), c.kind);
    }
    EXPECT_FALSE(isColouredKind(DocumentKind::Plain));
    EXPECT_TRUE(isColouredKind(DocumentKind::Css));
}

// The style number that CSS text has inside a page, moved up by kPageCssBase from its number in a
// style sheet.
constexpr int pageCss(CssStyle style) {
    return kPageCssBase + static_cast<int>(style);
}

// In the CSS and script rows, spelling is checked just where the text is a comment or string.
// Markup, a JSON string and plain text are checked although they don't count as one. A byte read
// as a signed char comes out 256 lower, so 200 would arrive as -56 and must give the same answers.
TEST(SubLanguage, APageHoldsMarkupCssAndScript) {
    const struct {
        DocumentKind kind;
        int style;
        SubLanguage language;
        bool commentOrString;
        bool spellChecked;
    } cases[] = {
        {DocumentKind::Html, ls::kHtmlTag, SubLanguage::Markup, false, true},
        {DocumentKind::Html, ls::kHtmlDefault, SubLanguage::Markup, false, true},
        {DocumentKind::Html, pageCss(CssStyle::Property), SubLanguage::Css, false, false},
        {DocumentKind::Html, pageCss(CssStyle::Comment), SubLanguage::Css, true, true},
        {DocumentKind::Html, pageCss(CssStyle::SingleString), SubLanguage::Css, true, true},
        // SCI_GETSTYLEAT gives styles above 127 as negative chars.
        {DocumentKind::Html, pageCss(CssStyle::Comment) - 256, SubLanguage::Css, true, true},
        {DocumentKind::Html, ls::kScriptWord, SubLanguage::JavaScript, false, false},
        {DocumentKind::Html, ls::kScriptCommentLine, SubLanguage::JavaScript, true, true},
        {DocumentKind::Html, ls::kScriptDoubleString, SubLanguage::JavaScript, true, true},
        {DocumentKind::Css, static_cast<int>(CssStyle::Value), SubLanguage::Css, false, false},
        {DocumentKind::Css, static_cast<int>(CssStyle::Comment), SubLanguage::Css, true, true},
        {DocumentKind::JavaScript, ls::kCIdentifier, SubLanguage::JavaScript, false, false},
        {DocumentKind::JavaScript, ls::kCStringRaw, SubLanguage::JavaScript, true, true},
        {DocumentKind::JavaScript, ls::kCCommentDoc, SubLanguage::JavaScript, true, true},
        {DocumentKind::Json, ls::kJsonString, SubLanguage::Json, false, true},
        {DocumentKind::Xml, ls::kHtmlTag, SubLanguage::Markup, false, true},
        {DocumentKind::Plain, 0, SubLanguage::Text, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(subLanguageOfStyle(c.kind, c.style), c.language);
        EXPECT_EQ(isCodeCommentOrString(c.kind, c.style), c.commentOrString);
        EXPECT_EQ(maySpellCheckStyle(c.kind, c.style), c.spellChecked);
    }
}

} // namespace
} // namespace quillet
