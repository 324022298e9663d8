/*
 * Checks how a booklet's pages are laid two to a sheet side so that the folded stack reads in
 * order. pagesOf builds a page table by hand, and layout takes it through paddedPageCount,
 * sheetCount and sheetSide, pass 1 before pass 2. The expected strings therefore fix the print
 * order as well as the places.
 */
#include "booklet/Imposition.h"
#include "booklet/PageTable.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

// A table of count pages of 10 bytes each.
PageTable pagesOf(int count) {
    PageTable table;
    table.pgcount = count;
    // The loop writes one entry more than there are pages, because entry count + 1 holds the end
    // of the last page.
    for (int k = 1; k <= count + 1; ++k)
        table.ptrarray[k] = (k - 1) * 10;
    return table;
}

// Every sheet side of both passes as "left|right", a blank half as "-".
std::vector<std::string> layout(const PageTable& table) {
    const int padded = paddedPageCount(table.pgcount);
    const auto shown = [&table](int page) {
        return isBlankPage(table, page) ? std::string("-") : std::to_string(page);
    };
    std::vector<std::string> sides;
    for (int pass = 1; pass <= 2; ++pass)
        for (int i = 1; i <= sheetCount(padded); ++i) {
            const SheetSide side = sheetSide(padded, pass, i);
            sides.push_back(shown(side.left) + "|" + shown(side.right));
        }
    return sides;
}

TEST(Imposition, PadsToWholeSheets) {
    for (const auto& [pages, padded] :
         std::vector<std::pair<int, int>>{{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 12}, {512, 512}}) {
        EXPECT_EQ(paddedPageCount(pages), padded) << pages;
        EXPECT_EQ(sheetCount(padded), padded / 4);
    }
}

TEST(Imposition, PlacesThePagesForFolding) {
    using Sides = std::vector<std::string>;
    EXPECT_EQ(layout(pagesOf(8)), (Sides{"8|1", "6|3", "4|5", "2|7"}));
    // Five pages pad to 8, so the places of pages 6, 7 and 8 stay blank. The two page numbers on a
    // side add up to padded + 1, here 9.
    EXPECT_EQ(layout(pagesOf(5)), (Sides{"-|1", "-|3", "4|5", "2|-"}));
    EXPECT_EQ(layout(pagesOf(1)), (Sides{"-|1", "-|-"}));
}

TEST(Imposition, AnEmptyFilePrintsNoPage) {
    PageTable empty;
    empty.pgcount = 1;
    EXPECT_EQ(layout(empty), (std::vector<std::string>{"-|-", "-|-"}));
}

TEST(Imposition, AnEmptyLastPageStillGetsItsHalf) {
    PageTable table = pagesOf(1);
    table.pgcount = 2;
    // Page 2 starts and ends at byte 10, yet it counts as a page, unlike the places added by
    // padding.
    table.ptrarray[3] = table.ptrarray[2];
    EXPECT_FALSE(isBlankPage(table, 2));
    EXPECT_EQ(layout(table), (std::vector<std::string>{"-|1", "2|-"}));
}

TEST(Imposition, TheLargestBookletHas128Sheets) {
    const PageTable table = pagesOf(512);
    EXPECT_EQ(sheetCount(paddedPageCount(table.pgcount)), 128);
    // The innermost sheet's front holds pages 255 and 258, and 255 + 258 = 512 + 1.
    EXPECT_EQ(sheetSide(512, 1, 128), (SheetSide{255, 258}));
    EXPECT_EQ(sheetSide(512, 2, 128), (SheetSide{511, 2}));
    EXPECT_FALSE(isBlankPage(table, 512));
}

} // namespace
} // namespace quillet::testing
