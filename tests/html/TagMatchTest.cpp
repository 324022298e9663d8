/*
 * Small pieces of markup with a caret in them check how tags are paired, which element is still
 * open before a position, and which element surrounds a selection. The expected pairs are written
 * as text with byte offsets, so one string comparison covers both the tags found and their places.
 * Quotes, comments, scripts and broken tags are mixed in because each can hold something that
 * looks like a tag and is none. The last test moves the window away from the start of the document
 * and makes names very long.
 */
#include "html/TagMatch.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The text with its "|" taken out, and where it stood.
struct Marked {
    TextWindow text;
    long caret;
};

// The text must hold a "|": without one, find gives npos and erase throws. Just the first is taken
// out, and its index is the caret's position in the text that remains.
Marked marked(const std::string& withCaret) {
    const size_t caret = withCaret.find('|');
    std::string text = withCaret;
    text.erase(caret, 1);
    return {TextWindow(text, 0), static_cast<long>(caret)};
}

// The two tags of the pair around the caret as written, or "" when there is none.
std::string pairAround(const std::string& withCaret) {
    const Marked m = marked(withCaret);
    const auto pair = tagPairAround(m.text, m.caret);
    if (!pair)
        return "";
    // Each end is exclusive, so the slice runs through the closing bracket, and the number after
    // "@" is the byte where the tag starts.
    return std::string(m.text.slice(pair->opening.start, pair->opening.end)) + "@" +
           std::to_string(pair->opening.start) + " " +
           std::string(m.text.slice(pair->closing.start, pair->closing.end)) + "@" +
           std::to_string(pair->closing.start);
}

TEST(TagMatch, TheTagAtTheCaretFindsItsPartnerOrNothingWhenTheMarkupDoesNotBalance) {
    // In the nested div case the outer closing tag starts at 5 + 5 + 1 + 6 = 17. With two opening
    // p tags and one closing tag, the closing one belongs to the nearer, at 4, so the caret in the
    // first finds nothing.
    const struct {
        const char* text;
        const char* pair;
    } cases[] = {
        {"<b>x|y</b>", ""},
        {"<|b>x</b>", "<b>@0 </b>@4"},
        {"|<b>x</b>", "<b>@0 </b>@4"},
        {"<b>x</|b>", "<b>@0 </b>@4"},
        {"<div><div>x</div></d|iv>", "<div>@0 </div>@17"},
        {"<d|iv><div>x</div></div>", "<div>@0 </div>@17"},
        {"<DIV class=\"a\">x</d|iv>", "<DIV class=\"a\">@0 </div>@16"},
        {"<a title=\"x>y\" hr|ef=z>t</a>", "<a title=\"x>y\" href=z>@0 </a>@23"},
        {"<p|>a<p>b</p>", ""},
        {"<p>a<p>b</|p>", "<p>@4 </p>@8"},
        {"<b>x<!-- </b> --></|b>", "<b>@0 </b>@17"},
        {"<!-- <|b> -->x</b>", ""},
        {"<script>if (a < b) {}</scr|ipt>", "<script>@0 </script>@21"},
        {"<div><script>s = '</div>';</script></d|iv>", "<div>@0 </div>@35"},
        {"<h|r><p>x</p>", ""},
        {"<b|r/>", ""},
        {"<!DOC|TYPE html>", ""},
        {"<?ph|p echo 1; ?>", ""},
        {"a |< b", ""},
        {"<ul><li>a<li>b</u|l>", "<ul>@0 </ul>@14"},
        {"<b|>unclosed", ""},
        {"<div><style x</style/></d|iv>", "<div>@0 </div>@22"},
        {"<title>About</ti|tle</title>", ""},
    };
    for (const auto& [text, pair] : cases)
        EXPECT_EQ(pairAround(text), pair) << text;
}

TEST(TagMatch, TheInnermostOpenElementPassesOverClosedAndVoidOnes) {
    // An empty element stands for no open element. A void or self-closed tag leaves nothing open,
    // and tags inside comments and scripts do not count.
    const struct {
        const char* text;
        const char* element;
    } cases[] = {
        {"<html><body><p>a <b>b</b> <br> <img src=x>|", "p"},
        {"<UL><LI>a</LI>|", "UL"},
        {"<div><!-- <span> -->|", "div"},
        {"<div><script>var s = '<p>';</script>|", "div"},
        {"<div></div>|", ""},
        {"<p>a</p><p/>|", ""},
        {"<style</style>|", ""},
        {"<p><style x</style/>|", "p"},
    };
    for (const auto& [text, element] : cases) {
        const Marked m = marked(text);
        const auto open = innermostOpenElement(m.text, m.caret);
        EXPECT_EQ(open ? open->name : "", element) << text;
    }
}

TEST(TagMatch, TheEnclosingElementGrowsOutwardFromTheSelection) {
    const std::string text = "<div><p>one <b>two</b></p></div>";
    const TextWindow window(text, 0);
    const long two = static_cast<long>(text.find("two"));
    const auto b = enclosingElement(window, two, two);
    ASSERT_TRUE(b);
    EXPECT_EQ(window.slice(b->opening.start, b->closing.end), "<b>two</b>");
    // The selection now covers the whole b element, tags included, so the answer must be the next
    // element out and not b again. Repeating the call this way widens a selection step by step.
    const auto p = enclosingElement(window, b->opening.start, b->closing.end);
    ASSERT_TRUE(p);
    EXPECT_EQ(window.slice(p->opening.start, p->closing.end), "<p>one <b>two</b></p>");
    // A caret inside the opening tag itself counts as inside that element; its closing tag is the
    // last six bytes.
    const auto fromTag = enclosingElement(window, 1, 1);
    ASSERT_TRUE(fromTag);
    EXPECT_EQ(fromTag->closing.start, static_cast<long>(text.size()) - 6);
    EXPECT_FALSE(enclosingElement(window, 0, static_cast<long>(text.size())));
}

TEST(TagMatch, HugeMarkupGivesNoWrongAnswerAndStaysInTheWindow) {
    std::string divs;
    for (int i = 0; i < 100'000; ++i)
        divs += "<div>";
    // The text is 500,000 bytes, so middle is 250,000, a multiple of five and thus the start of a
    // tag. The window holds kReach bytes on either side, which requires kReach to be no larger
    // than middle.
    const long middle = static_cast<long>(divs.size() / 2);
    const TextWindow window(divs.substr(static_cast<size_t>(middle - TextWindow::kReach),
                                        static_cast<size_t>(2 * TextWindow::kReach)),
                            middle - TextWindow::kReach);
    EXPECT_FALSE(tagPairAround(window, middle + 1));
    // Positions are those of the document, not of the window: the open tag just before the caret
    // ends exactly at middle.
    EXPECT_EQ(innermostOpenElement(window, middle)->end, middle);
    EXPECT_FALSE(enclosingElement(window, middle, middle));

    const std::string longName(10'000, 'x');
    const std::string tags = "<" + longName + ">a</" + longName + ">";
    const auto pair = tagPairAround(TextWindow(tags, 0), 5000);
    ASSERT_TRUE(pair);
    // Two brackets, the 10,000 letters of the name and one letter of content come before the
    // closing tag.
    EXPECT_EQ(pair->closing.start, 10'003);
}

} // namespace
} // namespace quillet
