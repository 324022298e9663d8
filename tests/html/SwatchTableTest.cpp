/*
 * Checks the table of colour swatches and the boxes worked out from it. Each swatch carries a
 * number, a colour code and a row and column for two layouts, a grid and a strip. The first tests
 * check that the table has no gaps or clashes, and the last turns rows and columns into boxes in
 * twips and holds them inside the palette's frame.
 */
#include "html/SwatchTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quillet {
namespace {

TEST(SwatchTable, EverySwatchNumberAndPlaceIsUsedOnce) {
    std::set<int> numbers;
    std::set<std::pair<int, int>> gridPlaces;
    std::set<std::pair<int, int>> stripPlaces;
    // Sets drop repeats, so 21 entries in each mean 21 different values. With 1 as the lowest
    // number and 21 as the highest, no number is left out.
    for (const Swatch& swatch : SwatchTable) {
        numbers.insert(swatch.number);
        gridPlaces.insert({swatch.gridRow, swatch.gridColumn});
        stripPlaces.insert({swatch.stripRow, swatch.stripColumn});
        EXPECT_EQ(swatch.code.size(), 6u);
        // Each of the three colour parts is one digit doubled, taken from 0, 3, 6, 9, C and F, so
        // "33" passes and "36" does not.
        for (size_t i = 0; i < 6; i += 2) {
            const std::string_view component = swatch.code.substr(i, 2);
            EXPECT_TRUE(component[0] == component[1] &&
                        std::string_view("0369CF").find(component[0]) != std::string::npos)
                << swatch.code;
        }
    }
    EXPECT_EQ(numbers.size(), 21u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 21);
    EXPECT_EQ(gridPlaces.size(), 21u);
    EXPECT_EQ(stripPlaces.size(), 21u);
}

TEST(SwatchTable, TheGridHasRowsOfSixSixFiveAndFourFromTheLeft) {
    const int expectedLengths[] = {6, 6, 5, 4};
    for (int row = 1; row <= 4; ++row) {
        const auto inRow = std::ranges::count(SwatchTable, row, &Swatch::gridRow);
        EXPECT_EQ(inRow, expectedLengths[row - 1]) << row;
        for (const Swatch& swatch : SwatchTable)
            if (swatch.gridRow == row) {
                // Places are unique, so a row of five with no column above 5 has no hole.
                EXPECT_LE(swatch.gridColumn, inRow);
            }
    }
}

// The first three columns of row 1 are kept for the colour field. Nine swatches follow there, in
// columns 4 to 12, and the other twelve go in row 2.
TEST(SwatchTable, TheStripLeavesTheFieldsPlaceFree) {
    for (const Swatch& swatch : SwatchTable)
        EXPECT_FALSE(swatch.stripRow == 1 && swatch.stripColumn <= 3) << swatch.number;
    EXPECT_EQ(std::ranges::count(SwatchTable, 1, &Swatch::stripRow), 9);
}

TEST(SwatchTable, PlacesInTwipsWithinTheFrame) {
    struct Case {
        PaletteLayout layout;
        int number;
        TwipsBox box;
    };
    // Grid columns are 360 twips apart from 120, so swatch 15 at 1920 is in column 6. Strip
    // columns start at 240 with the same step, so swatch 12 at 1320 is in column 4, just after the
    // field.
    const Case cases[] = {
        {PaletteLayout::Grid, 12, {120, 840, 255, 255}},
        {PaletteLayout::Grid, 15, {1920, 840, 255, 255}},
        {PaletteLayout::Grid, 21, {1560, 1560, 255, 255}},
        {PaletteLayout::Grid, 5, {1200, 1920, 255, 255}},
        {PaletteLayout::Strip, 12, {1320, 360, 255, 255}},
        {PaletteLayout::Strip, 17, {4200, 360, 255, 255}},
        {PaletteLayout::Strip, 1, {240, 840, 255, 255}},
        {PaletteLayout::Strip, 21, {4200, 840, 255, 255}},
    };
    for (const Case& c : cases) {
        const Swatch& swatch = *std::ranges::find(SwatchTable, c.number, &Swatch::number);
        EXPECT_EQ(swatchBox(c.layout, swatch), c.box) << c.number;
    }
    for (PaletteLayout layout : {PaletteLayout::Grid, PaletteLayout::Strip}) {
        const TwipsBox frame = paletteFrameBox(layout);
        for (const Swatch& swatch : SwatchTable) {
            const TwipsBox box = swatchBox(layout, swatch);
            // Right and bottom edges are compared with the frame's width and height alone, because
            // boxes are measured from the frame's own corner.
            EXPECT_LE(box.left + box.width, frame.width);
            EXPECT_LE(box.top + box.height, frame.height);
        }
    }
    EXPECT_EQ(colourFieldBox(PaletteLayout::Grid), (TwipsBox{120, 360, 1335, 285}));
    EXPECT_EQ(colourFieldBox(PaletteLayout::Strip), (TwipsBox{240, 360, 975, 285}));
}

} // namespace
} // namespace quillet
