/*
 * Checks, line by line from tables, the indent given to a new line, the column that Home goes to
 * and the tab width read from a stored number.
 */
#include "edit/Indentation.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(Indentation, ANewLineTakesTheLeadingBlanksAndALevelMoreAfterABlock) {
    const struct {
        const char* line;
        bool opensBlock;
        // An empty style adds a tab for a level; {true, 4} adds four spaces. The line's own blanks
        // are copied unchanged, so a tab can be followed by spaces.
        IndentStyle style;
        const char* indent;
    } cases[] = {
        {"  \tabc", false, {}, "  \t"},
        {"abc", false, {}, ""},
        {"   ", false, {}, "   "},
        {"  <ul>", true, {}, "  \t"},
        {"  <ul>", true, {true, 4}, "      "},
        {"\t<ul>", true, {true, 2}, "\t  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indentAfter(c.line, c.opensBlock, c.style), c.indent) << c.line;
}

TEST(Indentation, HomeGoesToTheFirstCharacterThenToTheLineStart) {
    // From 4, the first character of "    abc", Home goes to 0, and from 0 back to 4. A line of
    // blanks alone has its end as the target.
    const struct {
        const char* line;
        std::size_t column;
        std::size_t home;
    } cases[] = {
        {"    abc", 6, 4}, {"    abc", 4, 0}, {"    abc", 0, 4}, {"    abc", 2, 4},
        {"abc", 2, 0},     {"abc", 0, 0},     {"   ", 1, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(smartHomeColumn(c.line, c.column), c.home) << c.line << " " << c.column;
}

TEST(Indentation, AStoredWidthThatIsNoneOfTheChoicesReadsAsTheDesignedOne) {
    // 2, 4 and 8 are kept; zero, negative and other numbers fall back to 8.
    for (const auto& [stored, width] :
         {std::pair{2L, 2}, {4L, 4}, {8L, 8}, {3L, 8}, {-1L, 8}, {0L, 8}})
        EXPECT_EQ(indentWidthFrom(stored), width) << stored;
}

} // namespace
} // namespace quillet
