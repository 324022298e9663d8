/*
 * These tests cover the lowest level of markup reading: how long a piece of markup is, how its
 * attributes are read one after the other, and how a TagWalker steps through tags in both
 * directions. The first two use exact lengths and values. The walk is checked by its rules alone,
 * on broken markup and from each position in it, since what matters there is that it ends and does
 * not step back.
 */
#include "html/Tags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillet {
namespace {

// The answer for markup or an attribute whose end is not in the text.
constexpr auto npos = std::string_view::npos;

TEST(Tags, MarkupEndsAtItsOwnCloseWhateverItsQuotesHold) {
    // A bracket inside a quoted value does not end the tag, but a quote opens a value just when it
    // comes first after the equals sign. In the case with two of them the value starts with the
    // second, so the tag ends at the first bracket, after 9 bytes.
    const struct {
        const char* text;
        size_t length;
    } cases[] = {
        {"<p>text", 3},
        {"<a href=\"x>y\" title='>'>z", 24},
        {"<img alt = 'a>b'/>", 18},
        {"</p\r\n>x", 6},
        {"<!-- a > b -->x", 14},
        {"<!DOCTYPE html>", 15},
        {"< b > c", 5},
        {"<a b==\"x>\">", 9},
        {"<a title=\"x>", npos},
        {"<!-- x >", npos},
        {"<b", npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markupLength(c.text), c.length) << c.text;
}

TEST(Tags, AttributesAreReadWithOrWithoutQuotesAndValues) {
    const std::string tag = "<img ALT = \"a 'b'\" title='c' data-x=d/e hidden>";
    std::vector<std::pair<std::string, std::string>> read;
    // Reading starts behind the tag's name, and each attribute's end is where the next search
    // begins.
    size_t at = 4;
    while (const auto attribute = nextAttribute(tag, at)) {
        read.emplace_back(
            tag.substr(attribute->nameStart, attribute->nameEnd - attribute->nameStart),
            tag.substr(attribute->valueStart, attribute->valueEnd - attribute->valueStart));
        at = attribute->end;
    }
    EXPECT_EQ(read, (std::vector<std::pair<std::string, std::string>>{
                        {"ALT", "a 'b'"}, {"title", "c"}, {"data-x", "d/e"}, {"hidden", ""}}));
    // The failed last read leaves the position behind "hidden", where the tag's bracket stands.
    EXPECT_EQ(tag.substr(at), ">");
    EXPECT_EQ(nextAttribute("<a title=\"x", 2)->end, npos);
}

// Markup broken while it is typed: a tag's name cut off by the next "<", closing tags inside
// an opening tag, a script or style element that never ends or ends inside its own tag.
const char* const kBrokenMarkup[] = {
    "<div><style</style/></div>",
    "<div><style x</style/></div>",
    "<style</style>",
    "<p><script a</script></p>x",
    "<script</script><script x</script/></script>",
    "<title>About</title</title>",
    "<!-- <style --></style><style a=\"</style>\"></style>",
    "<<</</<style/</style<</",
};

TEST(Tags, EveryWalkEndsAndPassesEachPlaceOnceInItsOwnDirection) {
    for (const std::string text : kBrokenMarkup) {
        const TextWindow window(text, 0);
        // The position behind the last byte is included, as a backward walk may start there.
        for (long from = 0; from <= static_cast<long>(text.size()); ++from) {
            SCOPED_TRACE(text + " from " + std::to_string(from));
            for (const bool forward : {true, false}) {
                TagWalker walker(window, from);
                std::optional<Tag> last;
                size_t steps = 0;
                while (const auto tag = forward ? walker.next() : walker.previous()) {
                    // A walk that stays in place would never end; more steps than the text has
                    // bytes stops the test.
                    ASSERT_LE(++steps, text.size());
                    EXPECT_TRUE(forward ? tag->start >= from : tag->end <= from);
                    if (last) {
                        // Tags may touch but not overlap, in either direction.
                        EXPECT_TRUE(forward ? tag->start >= last->end : tag->end <= last->start)
                            << tag->start << " after " << last->start;
                    }
                    last = tag;
                }
            }
        }
    }
}

} // namespace
} // namespace quillet
