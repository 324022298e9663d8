/*
 * Checks how text is shared out among several carets: one line each when the counts agree,
 * otherwise the whole text as a single piece.
 */
#include "platform/CaretPieces.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CaretPieces, ALineEachWhenTheLinesAreAsManyAsTheCarets) {
    using Pieces = std::vector<std::string>;
    // CR, LF and CRLF each end one line, and an end after the last line starts no further one, so
    // "a\rb\r\n" is two.
    const struct {
        const char* what;
        const char* text;
        std::size_t carets;
        Pieces pieces;
    } cases[] = {
        {"as many lines", "a\r\nb\nc", 3, {"a", "b", "c"}},
        {"a line end after the last", "a\rb\r\n", 2, {"a", "b"}},
        {"an empty line counts", "a\n\nb", 3, {"a", "", "b"}},
        {"fewer lines", "a\nb", 3, {"a\nb"}},
        {"more lines", "a\nb\nc", 2, {"a\nb\nc"}},
        {"one caret", "a", 1, {"a"}},
        {"one caret, several lines", "a\nb", 1, {"a\nb"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(piecesForCarets(c.text, c.carets), c.pieces) << c.what;
}

} // namespace
} // namespace quillet
