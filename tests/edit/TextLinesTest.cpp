/*
 * Checks the functions that count lines, turn offsets into lines and back, name the kind of line
 * end and read a typed line number. They are called directly on strings, with no control or
 * window. Lines count from 1 and offsets from 0.
 */
#include "edit/TextLines.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(TextLines, LinesEndAtCrLfLfAndALoneCr) {
    const std::string text = "one\r\ntwo\nthree\rfour";
    // A line end opens a further line even when nothing follows it, so "a\r\n" has two lines and
    // an empty text has one.
    EXPECT_EQ(lineCount(text), 4);
    EXPECT_EQ(lineCount(""), 1);
    EXPECT_EQ(lineCount("a\r\n"), 2);
    const struct {
        long offset;
        long line;
    } offsets[] = {{0, 1}, {3, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {15, 4}, {19, 4}, {99, 4}};
    for (const auto& c : offsets) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(lineOfOffset(text, c.offset), c.line);
    }
    EXPECT_EQ(lineStartOffset(text, 1), 0);
    EXPECT_EQ(lineStartOffset(text, 2), 5);
    EXPECT_EQ(lineStartOffset(text, 3), 9);
    EXPECT_EQ(lineStartOffset(text, 4), 15);
    // A line beyond the last is answered with the start of the last one.
    EXPECT_EQ(lineStartOffset(text, 5), 15);
}

TEST(TextLines, LineEndsAreOneKindOrMixed) {
    // CR LF is read as a pair first, so "\r\r\n" is a lone CR and then a CR LF, hence Mixed. A
    // text without line ends counts as CR LF.
    const struct {
        const char* text;
        LineEnds ends;
    } cases[] = {
        {"", LineEnds::CrLf},        {"a\r\nb\r\n", LineEnds::CrLf}, {"a\nb\n", LineEnds::Lf},
        {"a\rb", LineEnds::Cr},      {"a\r\nb\n", LineEnds::Mixed},  {"a\rb\n", LineEnds::Mixed},
        {"\r\r\n", LineEnds::Mixed}, {"a\r", LineEnds::Cr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lineEndsOf(c.text), c.ends);
    }
    EXPECT_STREQ(lineEndsName(LineEnds::CrLf), "CR LF");
    EXPECT_STREQ(lineEndsName(LineEnds::Mixed), "Mixed");
}

TEST(TextLines, ALineNumberMustBeAWholeNumberOfTheDocument) {
    const struct {
        const char* typed;
        long line;
        const char* problem;
    } cases[] = {
        {"12", 12, ""},
        {" 40 ", 40, ""},
        {"1", 1, ""},
        {"0", 0, "There is no line 0 in this document: its lines run from 1 to 40."},
        {"-1", 0, "There is no line -1 in this document: its lines run from 1 to 40."},
        {"41", 0, "There is no line 41 in this document: its lines run from 1 to 40."},
        {"99999999999999999999", 0,
         "There is no line 99999999999999999999 in this document: its lines run from 1 to 40."},
        {"12a", 0, "\"12a\" is not a line number. Type a number from 1 to 40."},
        {"1.5", 0, "\"1.5\" is not a line number. Type a number from 1 to 40."},
        {"", 0, "Type a line number from 1 to 40."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const LineRequest request = readLineNumber(c.typed, 40);
        EXPECT_EQ(request.line, c.line);
        EXPECT_EQ(request.problem, c.problem);
    }
}

} // namespace
} // namespace quillet
