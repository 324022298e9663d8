/*
 * Puts text into a real Scintilla editor, paints it and compares the style Scintilla holds at
 * chosen bytes with the expected one. ShownText joins an editor with its text control and paints
 * once when built; a test that then edits or scrolls calls paint() again before it reads styles.
 * Expectations are tables of snippets looked up in the text, so no offsets are counted by hand.
 * CSS styles come in two numberings: shifted by kPageCssBase inside a page, where HTML and script
 * styles share the window, and unshifted in a stylesheet's own window.
 */
#include "code/CssStyle.h"
#include "code/LexerStyles.h"
#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/ScintillaTextControl.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

namespace quillet {
namespace {

namespace ls = lexer_styles;

constexpr int css(CssStyle style) {
    return kPageCssBase + static_cast<int>(style);
}

constexpr int sheet(CssStyle style) {
    return static_cast<int>(style);
}

// A byte of the text, by the text that begins there (its first occurrence after the one before
// in the table), and the style it must have.
struct StyledByte {
    // Entries must follow the order of the text. A snippet that lies only before the previous
    // match is not found, and one that also occurs later makes the table check the wrong byte.
    const char* at;
    int style;
};

// A window of its kind, shown, with its text painted once as a user would see it.
class ShownText {
public:
    // The kind and the colour switch are set before the text, and the window has its size and is
    // shown before paint(), because the styles are read from what the painting coloured.
    ShownText(DocumentKind kind, const std::string& text) : control_(editor_) {
        control_.setDocumentKind(kind);
        control_.setMarkupColours(true);
        control_.setText(text);
        editor_.resize(700, 500);
        editor_.show();
        paint();
    }

    void paint() {
        editor_.viewport()->repaint();
        QApplication::processEvents();
    }

    // The mask keeps the low eight bits. Scintilla may return a style above 127 as a negative
    // number, so -56 becomes 200 and compares equal to the number in the table.
    int styleAt(long position) const {
        return static_cast<int>(editor_.SendScintilla(ScintillaEditor::SCI_GETSTYLEAT,
                                                      static_cast<unsigned long>(position))) &
               0xFF;
    }

    // A snippet that is not found ends this method but not the calling test, because ASSERT_NE
    // returns from the function it stands in; later entries then go unchecked. A wrong style lets
    // the loop go on.
    void expectStyles(const std::vector<StyledByte>& bytes) const {
        const std::string text = control_.text();
        size_t from = 0;
        for (const StyledByte& byte : bytes) {
            SCOPED_TRACE(byte.at);
            // The search starts one byte past the last match, not past its end, so snippets may
            // overlap: "p:hover" checks the "p", and the next entry, ":hover", is found one byte
            // further on and checks the colon. The offset counts bytes, as Scintilla's positions
            // do.
            const size_t at = text.find(byte.at, from);
            ASSERT_NE(at, std::string::npos);
            EXPECT_EQ(styleAt(static_cast<long>(at)), byte.style);
            from = at + 1;
        }
    }

    ScintillaEditor& editor() { return editor_; }
    ScintillaTextControl& control() { return control_; }

private:
    // The control is built from a reference to the editor, so the editor must be declared first:
    // members are constructed in the order of declaration and destroyed in reverse.
    ScintillaEditor editor_;
    ScintillaTextControl control_;
};

const std::string kPage = "<html><head>\r\n"
                          "<style type=\"text/css\">\r\n"
                          "<!--\r\n"
                          ".intro, #main > p:hover::before { color: red !important;\r\n"
                          "  margin: -1.5em 10px; }\r\n"
                          "@media screen { a[href] { font: 'Liberation Sans' } }\r\n"
                          "/* a comment </p> */\r\n"
                          "-->\r\n"
                          "</style>\r\n"
                          "<script>var s = 'one'; // two\r\n"
                          "</script></head>\r\n"
                          "<body><p style=\"color: #a00; width: 50%\" class=x>Text</p>\r\n"
                          "<div style='border:\r\n"
                          "  1px solid'>more</div></body></html>\r\n";

// An entry checks the first byte of its snippet, which lets the table test borders. In the
// paragraph's style attribute the opening quote is still an HTML string and the "c" one byte later
// is already a CSS property; the closing quote before "class" is HTML again. In the same way "a["
// and "[href]" part a tag from its attribute selector.
TEST(CodeColouring, APageColoursTheCssOfItsStyleElementsAndAttributesAndItsScripts) {
    ShownText shown(DocumentKind::Html, kPage);
    shown.expectStyles({
        {"<style", ls::kHtmlTag},
        {"<!--", css(CssStyle::Comment)},
        {".intro", css(CssStyle::Class)},
        {",", css(CssStyle::Operator)},
        {"#main", css(CssStyle::Id)},
        {"p:hover", css(CssStyle::Tag)},
        {":hover", css(CssStyle::PseudoClass)},
        {"::before", css(CssStyle::PseudoElement)},
        {"{", css(CssStyle::Operator)},
        {"color", css(CssStyle::Property)},
        {"red", css(CssStyle::Value)},
        {"!important", css(CssStyle::Important)},
        {"margin", css(CssStyle::Property)},
        {"-1.5em", css(CssStyle::Number)},
        {"10px", css(CssStyle::Number)},
        {"@media", css(CssStyle::AtRule)},
        {"screen", css(CssStyle::Value)},
        {"a[", css(CssStyle::Tag)},
        {"[href]", css(CssStyle::Attribute)},
        {"font", css(CssStyle::Property)},
        {"'Liberation", css(CssStyle::SingleString)},
        {"/* a comment </p>", css(CssStyle::Comment)},
        {"</p> */", css(CssStyle::Comment)},
        {"</style>", ls::kHtmlTag},
        {"var", ls::kScriptKeyword},
        {"'one'", ls::kScriptSingleString},
        {"// two", ls::kScriptCommentLine},
        {"style=", ls::kHtmlAttribute},
        {"\"color", ls::kHtmlDoubleString},
        {"color: #", css(CssStyle::Property)},
        {"#a00", css(CssStyle::Value)},
        {"50%", css(CssStyle::Number)},
        {"\" class", ls::kHtmlDoubleString},
        {"class", ls::kHtmlAttribute},
        {"Text", ls::kHtmlDefault},
        {"border", css(CssStyle::Property)},
        {"1px", css(CssStyle::Number)},
        {"solid", css(CssStyle::Value)},
        {"more", ls::kHtmlDefault},
    });
}

// The lexer starts again from a line's end, whose style stays its own, so typing inside the CSS
// colours the new text and leaves the markup after it as it was.
TEST(CodeColouring, TypingInsideAStyleElementColoursTheNewTextAndTheMarkupAfterIt) {
    ShownText shown(DocumentKind::Html, kPage);
    TextControl& text = shown.control();
    const long at = static_cast<long>(kPage.find("  margin"));
    text.setSelStart(at);
    text.setSelText("  padding: 2px;\r\n");
    shown.paint();
    shown.expectStyles({
        {"padding", css(CssStyle::Property)},
        {"2px", css(CssStyle::Number)},
        {"margin", css(CssStyle::Property)},
        {"</style>", ls::kHtmlTag},
        {"'one'", ls::kScriptSingleString},
        {"Text", ls::kHtmlDefault},
    });
    // A comment opened in the CSS runs on to its end, and no further.
    text.setSelStart(static_cast<long>(text.text().find("  padding")));
    text.setSelText("/*");
    shown.paint();
    shown.expectStyles({
        {"padding", css(CssStyle::Comment)},
        {"@media", css(CssStyle::Comment)},
        {"</p> */", css(CssStyle::Comment)},
        {"-->", css(CssStyle::Comment)},
        {"</style>", ls::kHtmlTag},
    });
}

// Where browsers end a style element: at the first "</style", even inside a CSS string or
// comment, and at the end of the page when none comes.
TEST(CodeColouring, AStyleElementEndsAtTheFirstEndTagOrTheEndOfThePage) {
    {
        ShownText shown(DocumentKind::Html,
                        "<style>a { content: \"</style>\" }</style><p>x</p>\r\n");
        // The string style covers the quote alone: the next entry matches one byte later, where
        // "</style>" begins, and is already an HTML tag.
        shown.expectStyles({
            {"content", css(CssStyle::Property)},
            {"\"</style", css(CssStyle::DoubleString)},
            {"</style>\"", ls::kHtmlTag},
            {"<p>", ls::kHtmlTag},
        });
    }
    {
        ShownText shown(DocumentKind::Html, "<p>x</p><style>\r\nb { top: 0 }\r\ni {");
        shown.expectStyles({
            {"<p>", ls::kHtmlTag},
            {"b {", css(CssStyle::Tag)},
            {"top", css(CssStyle::Property)},
            {"i {", css(CssStyle::Tag)},
        });
    }
}

// CSS is the HTML lexer's default text, so lines it styles tell no change: those that come into
// sight are coloured all the same.
TEST(CodeColouring, ALongStyleElementIsColouredAsItsLinesComeIntoSight) {
    std::string page = "<p>x</p>\r\n<style>\r\n";
    // These lines need far more than the window's 500 pixels, so the end of the element is out of
    // sight at the first paint.
    for (int k = 0; k < 300; ++k)
        page += "  margin-top: 50px;\r\n";
    page += "last { top: 0 }\r\n</style>\r\n";
    ShownText shown(DocumentKind::Html, page);
    shown.expectStyles({{"margin-top", css(CssStyle::Property)}});
    const long lines = shown.editor().SendScintilla(ScintillaEditor::SCI_GETLINECOUNT);
    shown.editor().SendScintilla(ScintillaEditor::SCI_SETFIRSTVISIBLELINE,
                                 static_cast<unsigned long>(lines - 5));
    shown.paint();
    shown.expectStyles({{"last", css(CssStyle::Tag)}, {"top", css(CssStyle::Property)}});
    const size_t late = page.rfind("margin-top");
    // "margin-top: " takes 12 bytes, so the byte checked is the "5" of "50px" in the last of the
    // 300 copies.
    EXPECT_EQ(shown.styleAt(static_cast<long>(late) + 12), css(CssStyle::Number));
}

TEST(CodeColouring, AStylesheetsWindowColoursItsCssAsAPageDoes) {
    ShownText shown(DocumentKind::Css, "@import url(base.css);\r\n"
                                       "body > .menu:first-child {\r\n"
                                       "  color: rgb(10, 20, 30); /* dark */\r\n"
                                       "  & a { margin: 0 auto !important }\r\n"
                                       "}\r\n");
    shown.expectStyles({
        {"@import", sheet(CssStyle::AtRule)},
        {"url(", sheet(CssStyle::Value)},
        {"body", sheet(CssStyle::Tag)},
        {">", sheet(CssStyle::Operator)},
        {".menu", sheet(CssStyle::Class)},
        {":first-child", sheet(CssStyle::PseudoClass)},
        {"color", sheet(CssStyle::Property)},
        {"rgb", sheet(CssStyle::Value)},
        {"10", sheet(CssStyle::Number)},
        {"/* dark", sheet(CssStyle::Comment)},
        {"&", sheet(CssStyle::Operator)},
        {"a {", sheet(CssStyle::Tag)},
        {"margin", sheet(CssStyle::Property)},
        {"auto", sheet(CssStyle::Value)},
        {"!important", sheet(CssStyle::Important)},
    });
}

TEST(CodeColouring, ScriptAndJsonWindowsUseTheirLexers) {
    {
        ShownText shown(DocumentKind::JavaScript,
                        "function f() { return \"a\" + `b` + /re/; } // end\r\nlet n = 42;\r\n");
        shown.expectStyles({
            {"function", ls::kCWord},
            {"\"a\"", ls::kCString},
            {"`b`", ls::kCStringRaw},
            {"// end", ls::kCCommentLine},
            {"42", ls::kCNumber},
        });
    }
    {
        // "name" and "x" are both quoted; the colon after the first is what makes it a property
        // name.
        ShownText shown(DocumentKind::Json, "{\"name\": \"x\", \"n\": 1.5, \"ok\": true}\r\n");
        shown.expectStyles({
            {"\"name\"", ls::kJsonPropertyName},
            {"\"x\"", ls::kJsonString},
            {"1.5", ls::kJsonNumber},
            {"true", ls::kJsonKeyword},
        });
    }
}

} // namespace
} // namespace quillet
