/*
 * Pins down when a caret counts as inside a tag or comment still open, using short pages with the
 * caret marked in them, and how offsets past the end are treated.
 */
#include "preview/UnfinishedMarkup.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

struct MarkupCase {
    const char* name;
    // The text with | where the caret stands.
    std::string text;
    bool unfinished;
};

TEST(UnfinishedMarkup, TellsWhetherTheCaretIsInATagOrCommentNotYetClosed) {
    // A quoted > does not close a tag, a < before a space is plain text, and script and style
    // contents hold no tags, whatever the case of the element's name.
    const MarkupCase cases[] = {
        {"plain text", "<p>Hello| world</p>", false},
        {"a lone < just typed", "<p>Hello <|</p>", true},
        {"a tag name being typed", "<p>Hello <st|</p>", true},
        {"attributes being typed", "<a href=\"x.html\" cl|\n<p>next</p>", true},
        {"after a closed tag", "<p class=\"x\">|</p>", false},
        {"a > inside a quoted value", "<a title=\"a > b| \">", true},
        {"a > in a value, tag closed", "<a title=\"a > b\">|x</a>", false},
        {"an end tag being typed", "<p>text</|", true},
        {"an open comment", "<!-- note |<p>a</p>", true},
        {"after a closed comment", "<!-- <p> -->|<p>a</p>", false},
        {"a < in a script", "<script>if (a <b|) x();</script>", false},
        {"a < in a style, upper case", "<STYLE>a<b|{}</STYLE>", false},
        {"a tag after a script", "<script>a<b</script><di|", true},
        {"a less-than sign in text", "<p>1 < 2 and| 3</p>", false},
        {"the caret at the end", "<p>done</p>|", false},
    };
    for (const MarkupCase& test : cases) {
        std::string text = test.text;
        // In "<p>Hello <st|</p>" the mark is at 12, which after the erase is the offset just
        // behind "st". A case without a mark would make erase throw.
        const std::size_t caret = text.find('|');
        text.erase(caret, 1);
        EXPECT_EQ(insideUnfinishedMarkup(text, caret), test.unfinished) << test.name;
    }
}

TEST(UnfinishedMarkup, APositionPastTheTextIsReadAsItsEnd) {
    EXPECT_TRUE(insideUnfinishedMarkup("<p>a</p><im", 1000));
    EXPECT_FALSE(insideUnfinishedMarkup("<p>a</p>", 1000));
    EXPECT_FALSE(insideUnfinishedMarkup("", 0));
}

} // namespace
} // namespace quillet
