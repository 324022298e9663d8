/*
 * Tests which lines count as opening a block, by asking opensBlock about a table of lines and
 * printing the line whose answer is wrong.
 */
#include "html/BlockIndent.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(BlockIndent, AnOpeningTagOfABlockLeftOpenOnItsLineOpensABlock) {
    // A div closed by an upper-case DIV leaves only the p after it open, so that line still opens
    // a block.
    const struct {
        const char* line;
        bool opens;
    } cases[] = {
        {"<ul>", true},
        {"  <DIV class=\"a>b\">", true},
        {"<ul><li>one</li>", true},
        {"<p>text</p>", false},
        {"<b>bold", false},
        {"<span><div>", true},
        {"<br>", false},
        {"<img src=x>", false},
        {"<div/>", false},
        {"</div>", false},
        {"<!-- <div> -->", false},
        {"plain text", false},
        {"<table><tr>", true},
        {"<div></DIV><p>", true},
        {"<div><p></div>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opensBlock(c.line), c.opens) << c.line;
}

} // namespace
} // namespace quillet
