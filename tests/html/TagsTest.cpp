/*
 * Checks the two low-level readers of markup: markupLength, which measures one piece from its "<"
 * to its own closing, and nextAttribute, which walks through a tag's attributes one call at a
 * time.
 */
#include "html/Tags.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillet {
namespace {

// The answer for markup or a quoted value that never closes.
constexpr auto npos = std::string_view::npos;

TEST(Tags, MarkupEndsAtItsOwnCloseWhateverItsQuotesHold) {
    // A ">" inside a quoted value does not end the tag, and a comment ends only at "-->". In "<a
    // b==\"x>\">" the quote follows a second "=", so it opens no quoted value and the first ">"
    // ends the tag at 9.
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
    // Reading starts right behind "<img", and each call goes on from the end of the attribute
    // before.
    size_t at = 4;
    while (const auto attribute = nextAttribute(tag, at)) {
        read.emplace_back(
            tag.substr(attribute->nameStart, attribute->nameEnd - attribute->nameStart),
            tag.substr(attribute->valueStart, attribute->valueEnd - attribute->valueStart));
        at = attribute->end;
    }
    EXPECT_EQ(read, (std::vector<std::pair<std::string, std::string>>{
                        {"ALT", "a 'b'"}, {"title", "c"}, {"data-x", "d/e"}, {"hidden", ""}}));
    // The walk stops in front of the ">" without taking it.
    EXPECT_EQ(tag.substr(at), ">");
    EXPECT_EQ(nextAttribute("<a title=\"x", 2)->end, npos);
}

} // namespace
} // namespace quillet
