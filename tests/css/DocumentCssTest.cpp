/*
 * Drives completion, colour finding and undefined-class detection over short pieces of HTML and
 * CSS. The helpers turn readable inputs, a caret mark or a range counted from the text's start,
 * into document positions by adding the window's offset, and turn the positions that come back
 * into words. A fixed set of defined names takes the place of what stylesheets would supply.
 */
#include "css/DocumentCss.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet {
namespace {

StyleSheetNames names() {
    StyleSheetNames defined;
    defined.classes = {"card", "wide"};
    defined.ids = {"top"};
    return defined;
}

// The text's "|" is the caret; the window starts at offset, as one read from inside a text.
std::optional<Completion> at(const std::string& marked, CssHolder holder, long offset = 0) {
    // The callback below hands out a reference, so the names have to outlive the call.
    static const StyleSheetNames defined = names();
    // The text must hold a mark: without one, find gives npos, caret + 1 wraps round to 0 and the
    // window would hold the text twice.
    const size_t caret = marked.find('|');
    const TextWindow text(marked.substr(0, caret) + marked.substr(caret + 1), offset);
    // The position asked for counts from the document's start: "p { col|" at offset 1000 has its
    // caret at 1007.
    return documentCompletionAt(text, offset + static_cast<long>(caret), holder,
                                [&]() -> const StyleSheetNames& { return defined; });
}

bool offers(const std::optional<Completion>& completion, const std::string& word) {
    // No completion at all counts as the word not being offered.
    return completion && std::find(completion->words.begin(), completion->words.end(), word) !=
                             completion->words.end();
}

TEST(DocumentCss, KnowsAWindowsCssByItsFile) {
    EXPECT_EQ(cssHolderOf("/site/STYLE.CSS", false), CssHolder::StyleSheet);
    EXPECT_EQ(cssHolderOf("/site/index.html", true), CssHolder::Page);
    EXPECT_EQ(cssHolderOf("/site/notes.txt", false), CssHolder::None);
    // The extension decides, whatever its case; "css" as the name before it does not count.
    EXPECT_EQ(cssHolderOf("/site/css.txt", false), CssHolder::None);
}

TEST(DocumentCss, CompletesWhereTheCaretStandsInTheDocument) {
    const struct {
        const char* text;
        CssHolder holder;
        // Counted from the text's own start: in "p { col" the word begins at 4, so at offset 1000
        // the completion must say 1004.
        long wordStart;
        const char* offered;
    } cases[] = {
        {"p { col|", CssHolder::StyleSheet, 4, "color"},
        {"<style>p { col|", CssHolder::Page, 11, "color"},
        {"<STYLE type=\"text/css\">\n.c|", CssHolder::Page, 25, "card"},
        {"<p style=\"col|", CssHolder::Page, 10, "color"},
        {"<p style='color: red; disp|", CssHolder::Page, 22, "display"},
        {"<p class=\"card w|", CssHolder::Page, 15, "wide"},
        {"<div id='t|", CssHolder::Page, 9, "top"},
        {"<p title=\"x\" CLASS=\"|", CssHolder::Page, 20, "card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A non-zero offset makes a result that mixes up window and document positions fail.
        const auto completion = at(c.text, c.holder, 1000);
        // Asserted, as the next lines read through the optional.
        ASSERT_TRUE(completion);
        EXPECT_EQ(completion->wordStart, 1000 + c.wordStart);
        EXPECT_TRUE(offers(completion, c.offered));
    }
    // Places that look like CSS but take none: another attribute, text after a tag, a comment,
    // text after a closed style element and a string in a script.
    for (const char* text :
         {"p { col|", "<p title=\"col|", "<p class=\"x\">col|", "<!-- <p class=\"|",
          "<style>p { }</style> col|", "<script>var s = \"<p class='|"}) {
        SCOPED_TRACE(text);
        // The first text would complete in a stylesheet, so it is asked with no holder; the others
        // are asked as a page.
        EXPECT_FALSE(at(text, std::string_view(text).starts_with("p {") ? CssHolder::None
                                                                        : CssHolder::Page));
    }
}

std::vector<std::string> coloursOf(const std::string& text, long from, long to, CssHolder holder) {
    std::vector<std::string> out;
    const long offset = 500;
    // Spots come back in document positions, so the offset is taken off before the words are cut
    // from the text.
    for (const ColourSpot& spot :
         documentColours(TextWindow(text, offset), offset + from, offset + to, holder))
        out.push_back(text.substr(spot.start - offset, spot.end - spot.start));
    return out;
}

using Words = std::vector<std::string>;

TEST(DocumentCss, ColoursInARangeAreReadFromWhereTheirCssStarts) {
    const std::string page = "<style>\np {\n  color: teal;\n  background: #fff;\n}\n</style>\n"
                             "<font color=\"red\">x</font>";
    const long teal = static_cast<long>(page.find("teal"));
    // The range starts at the "r" of "color", inside the declaration, yet teal is still known as a
    // value. The old font attribute counts as a colour too.
    EXPECT_EQ(coloursOf(page, teal - 3, static_cast<long>(page.size()), CssHolder::Page),
              (Words{"teal", "#fff", "red"}));
    // From the start of the background line to just inside the closing style tag, which leaves out
    // teal before it and red after it.
    EXPECT_EQ(coloursOf(page, teal + 6, teal + 30, CssHolder::Page), (Words{"#fff"}));
    const std::string sheet = "a { color: red }\nb { color: blue; border-color: lime }";
    // 18 is just after the "b" and 40 is inside "border-color", so red ends before the range and
    // lime starts after it.
    EXPECT_EQ(coloursOf(sheet, 18, 40, CssHolder::StyleSheet), (Words{"blue"}));
    EXPECT_EQ(coloursOf(sheet, 0, static_cast<long>(sheet.size()), CssHolder::None), Words{});
}

TEST(DocumentCss, UndefinedClassesAreThoseNoStylesheetDefines) {
    // Two blanks between classes must not yield an empty name, and "stray" in a title is not a
    // class.
    const std::string page = "<p class=\"card  stray\"><span CLASS='wide other'>x</span>"
                             "<b title=\"stray\">";
    std::vector<std::string> found;
    for (const auto& [start, end] :
         undefinedClasses(TextWindow(page, 0), 0, static_cast<long>(page.size()), names().classes))
        found.push_back(page.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
    EXPECT_EQ(found, (Words{"stray", "other"}));
}

} // namespace
} // namespace quillet
