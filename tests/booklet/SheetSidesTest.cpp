/*
 * Checks a booklet job as a list of sides in print order, and how those sides are divided into
 * printer jobs. SheetSides::load takes the file, the header settings and the date, after which
 * side(index) gives one side with the header and text lines of its two halves. The expected lines
 * come from pageLines, so its own rules are tested first. printerJobs works on side indexes alone
 * and needs no document.
 */
#include "booklet/SheetSides.h"
#include "support/ExpectedBooklet.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quillet::testing {
namespace {

TEST(SheetSides, PageLinesEndAtLineFeeds) {
    // A line feed ends a line and takes one carriage return before it along; a carriage return
    // elsewhere stays in the text. Text after the last line feed is a line of its own, but an end
    // right after a line feed adds no empty one.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\r\n", {"a\rb"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(pageLines(text), lines) << ::testing::PrintToString(text);
}

// The page in a half, 0 for an empty half.
int pageIn(const std::optional<PrintedHalf>& half) {
    return half ? half->page : 0;
}

TEST(SheetSides, GivesTheJobsSidesInPrintOrder) {
    TempDir folder;
    const FivePageDocument document = fivePageDocument();
    const std::string path = folder.file("five.txt");
    writeFileBytes(path, document.content);
    ScriptedMessageBox messageBox;
    Result<SheetSides> sides =
        SheetSides::load(path, HeaderSettings{"notes", true, true}, Date{2026, 12, 13}, messageBox);
    ASSERT_TRUE(sides.ok());
    ASSERT_EQ(sides->count(), 4);
    EXPECT_EQ(sides->profile(), TextProfile{});

    // Left | right: 8 | 1 and 6 | 3, then 4 | 5 and 2 | 7; pages 6 to 8 are blank.
    const std::vector<std::array<int, 4>> expected = {
        {1, 1, 0, 1}, {1, 2, 0, 3}, {2, 1, 4, 5}, {2, 2, 2, 0}};
    for (int index = 0; index < 4; ++index) {
        const Result<PrintedSide> side = sides->side(index);
        ASSERT_TRUE(side.ok());
        // The four numbers are the pass, the side within that pass, and the left and right page.
        const auto [pass, number, left, right] = expected[static_cast<std::size_t>(index)];
        EXPECT_EQ(side->pass, pass) << index;
        EXPECT_EQ(side->side, number) << index;
        EXPECT_EQ(pageIn(side->left), left) << index;
        EXPECT_EQ(pageIn(side->right), right) << index;
        for (const auto& half : {side->left, side->right}) {
            if (!half)
                continue;
            // kHeaderDate has to name the same day as the Date given to load above.
            std::string header = expectedHeader("notes", half->page, true, true, kHeaderDate);
            // half->header holds the 80 columns alone, without the line ends that follow them in
            // the stream.
            header.resize(80);
            EXPECT_EQ(half->header, header);
            // Pages count from 1, the vector from 0.
            EXPECT_EQ(half->lines, pageLines(document.pages[half->page - 1]));
        }
    }
    EXPECT_EQ(sides->side(0)->right->lines.size(), 66u);
}

TEST(SheetSides, AFileThatCannotBeReadIsReported) {
    TempDir folder;
    ScriptedMessageBox messageBox;
    EXPECT_EQ(SheetSides::load(folder.file("missing.txt"), {}, {}, messageBox).error(),
              SystemError{ENOENT});
}

TEST(SheetSides, PrinterJobsFollowWhatThePrinterCanDo) {
    using Jobs = std::vector<std::vector<int>>;
    // Two sheets: fronts 0 and 1, backs 2 (second sheet's) and 3 (first sheet's).
    EXPECT_EQ(printerJobs(4, PrinterSides::One), (Jobs{{0, 1}, {2, 3}}));
    // Sides k and count - 1 - k are the two faces of one sheet, here 0 with 3 and 1 with 2.
    // Two-sided printing needs them next to each other, while one-sided printing puts the fronts
    // and the backs into separate jobs.
    EXPECT_EQ(printerJobs(4, PrinterSides::Two), (Jobs{{0, 3, 1, 2}}));
    EXPECT_EQ(printerJobs(4, PrinterSides::File), (Jobs{{0, 1, 2, 3}}));
    EXPECT_EQ(printerJobs(2, PrinterSides::Two), (Jobs{{0, 1}}));
}

} // namespace
} // namespace quillet::testing
