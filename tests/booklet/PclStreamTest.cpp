/*
 * Pins down the printer commands and page headers of a booklet job as exact bytes. The setup
 * defines macros 1 and 2, each setting the margins of one half between the bytes of StartMacro and
 * EndMacro, so that DoMacro later needs just the number. Header is compared with complete
 * 80-column lines, and pageText cuts a page off at its form feed.
 */
#include "booklet/PclStream.h"
#include "support/ExpectedBooklet.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

using namespace std::string_literals;

const Date kDate{2026, 12, 13};

TEST(PclStream, TheSetUpIsWrittenOutByteForByte) {
    // The literal is split after some of the \x1b escapes because a hex escape takes in every hex
    // digit that follows it, and both E and 9 are hex digits.
    EXPECT_EQ(PrintSetup(), "\x1b"
                            "E\x1b&l1o5.45C\x1b(s0p16.66H\x1b&l0L\x1b&l2E"
                            "\x1b&f1Y\x1b&f0X\x1b"
                            "9\x1b&a0l80M\x1b&f1y1X\x1b&f1y9X"
                            "\x1b&f2Y\x1b&f0X\x1b"
                            "9\x1b&a95l175M\x1b&f2y1X\x1b&f2y9X"s);
    EXPECT_EQ(PrintSetup(), expectedSetup());
}

TEST(PclStream, MacroAndCursorCommands) {
    EXPECT_EQ(StartMacro("1"), "\x1b&f1Y\x1b&f0X");
    EXPECT_EQ(EndMacro("2"), "\x1b&f2y1X\x1b&f2y9X");
    EXPECT_EQ(DoMacro("2"), "\x1b&f2y2X");
    EXPECT_EQ(DoMacro("1"), "\x1b&f1y2X");
    // The column comes first in the call, but the row comes first in the command. 95 is also the
    // left margin that macro 2 sets.
    EXPECT_EQ(LJLocate(95, 0), "\x1b&a0r95C");
    EXPECT_EQ(LJLocate(0, 0), "\x1b&a0r0C");
    EXPECT_EQ(LJLocate(7, 12), "\x1b&a12r7C");
}

struct HeaderCase {
    std::string text;
    bool date;
    bool number;
    int page;
    std::string line;
};

class HeaderLines : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderLines, PlaceTextNumberAndDate) {
    const HeaderCase& c = GetParam();
    // Checks the table itself, so a line typed with the wrong number of spaces is not mistaken for
    // a wrong result of Header.
    ASSERT_EQ(c.line.size(), 80u);
    EXPECT_EQ(Header(HeaderSettings{c.text, c.date, c.number}, c.page, kDate), c.line + "\r\n\r\n");
}

std::string sp(std::size_t n) {
    return std::string(n, ' ');
}

// The capital depends on the encoding: \xe9 becomes \xc9 in Windows-1252, while in UTF-8 the same
// letter is two bytes, of which the second changes from \xa9 to \x89.
TEST(PclStream, TheHeaderTextIsInCapitalsOfTheDocumentsEncoding) {
    const struct {
        TextEncoding encoding;
        std::string text;
        std::string capitals;
    } cases[] = {
        {TextEncoding::Windows1252, "caf\xe9 \x9cuvre", "CAF\xc9 \x8cUVRE"},
        {TextEncoding::Utf8, "caf\xc3\xa9", "CAF\xc3\x89"},
    };
    for (const auto& c : cases) {
        const std::string line = Header(HeaderSettings{c.text, false, false, c.encoding}, 1, kDate);
        EXPECT_NE(line.find(c.capitals), std::string::npos) << c.text;
    }
}

// The text is centred in the first 79 columns, rounding down: 5 letters get (79 - 5) / 2 = 37
// blanks in front, 10 letters get 34. Number and date take precedence over the text, so 79 letters
// beside "Page 2" and a date keep 79 - 6 - 10 = 63. Even pages swap number and date, which keeps
// the number at the outer edge.
INSTANTIATE_TEST_SUITE_P(
    PclStream, HeaderLines,
    ::testing::Values(
        // Odd pages: date inside at column 1, number outside ending in column 79.
        HeaderCase{"notes", true, true, 3, "12-13-2026" + sp(27) + "NOTES" + sp(31) + "Page 3 "},
        HeaderCase{"notes", true, true, 4, "Page 4" + sp(31) + "NOTES" + sp(27) + "12-13-2026 "},
        HeaderCase{"notes", false, false, 3, sp(37) + "NOTES" + sp(38)},
        HeaderCase{"notes", false, false, 4, sp(37) + "NOTES" + sp(38)},
        HeaderCase{"notes", true, false, 3, "12-13-2026" + sp(27) + "NOTES" + sp(38)},
        HeaderCase{"notes", false, true, 4, "Page 4" + sp(31) + "NOTES" + sp(38)},
        HeaderCase{"", false, false, 1, sp(80)},
        HeaderCase{"", true, true, 12, "Page 12" + sp(62) + "12-13-2026 "},
        HeaderCase{"Ab c/d.txt", false, true, 11, sp(34) + "AB C/D.TXT" + sp(28) + "Page 11 "},
        // 80 characters or more keep the first 79, so column 80 stays blank.
        HeaderCase{std::string(85, 'w'), false, false, 1, std::string(79, 'W') + " "},
        HeaderCase{std::string(79, 'w'), true, true, 2,
                   "Page 2" + std::string(63, 'W') + "12-13-2026 "}));

TEST(PclStream, TheDateIsMonthDayYearWithZeros) {
    EXPECT_EQ(headerDate(Date{2027, 1, 5}), "01-05-2027");
    EXPECT_EQ(headerDate(kDate), "12-13-2026");
}

// The form feed itself is dropped along with what follows it, and a page without one is returned
// whole.
TEST(PclStream, PageTextStopsAtTheFirstFormFeed) {
    EXPECT_EQ(pageText("abc\r\n\fdef\f"), "abc\r\n");
    EXPECT_EQ(pageText("abc\r\n"), "abc\r\n");
    EXPECT_EQ(pageText("\f"), "");
    EXPECT_EQ(pageText(""), "");
}

} // namespace
} // namespace quillet::testing
