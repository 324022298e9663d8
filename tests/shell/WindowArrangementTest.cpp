/*
 * Compares the layouts for a count of windows and an area with rectangles worked out by hand,
 * given as left, top, width and height in whole pixels. A count of zero gives an empty list.
 */
#include "shell/WindowArrangement.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(WindowArrangement, TileStacksFullWidthRowsThatFillTheHeight) {
    EXPECT_EQ(tileStacked(3, 500, 300),
              (std::vector<WindowRect>{{0, 0, 500, 100}, {0, 100, 500, 100}, {0, 200, 500, 100}}));
    // 302 pixels make three rows of 100 with 2 left over, which the first two rows take.
    EXPECT_EQ(tileStacked(3, 400, 302),
              (std::vector<WindowRect>{{0, 0, 400, 101}, {0, 101, 400, 101}, {0, 202, 400, 100}}));
    EXPECT_EQ(tileStacked(1, 640, 480), (std::vector<WindowRect>{{0, 0, 640, 480}}));
    EXPECT_TRUE(tileStacked(0, 640, 480).empty());
}

TEST(WindowArrangement, TileInAnAreaTooLowGivesEmptyRowsNotNegativeOnes) {
    // The two pixels go to the first two rows; the others stand at the bottom edge with height 0.
    const auto rows = tileStacked(4, 100, 2);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (WindowRect{0, 1, 100, 1}));
    EXPECT_EQ(rows[3], (WindowRect{0, 2, 100, 0}));
}

TEST(WindowArrangement, CascadeOffsetsEachWindowByOneStepAndSizesThemToTheRest) {
    // Three windows need two steps, so 40 pixels come off both width and height.
    EXPECT_EQ(cascade(3, 20, 600, 400),
              (std::vector<WindowRect>{{0, 0, 560, 360}, {20, 20, 560, 360}, {40, 40, 560, 360}}));
    EXPECT_EQ(cascade(1, 20, 600, 400), (std::vector<WindowRect>{{0, 0, 600, 400}}));
    EXPECT_TRUE(cascade(0, 20, 600, 400).empty());
}

TEST(WindowArrangement, CascadeStartsAgainAtTheTopLeftBeforeAWindowGetsLessThanHalfTheArea) {
    const auto places = cascade(6, 50, 400, 300);
    ASSERT_EQ(places.size(), 6u);
    // 150 pixels, half the height, hold three steps: four windows to a run.
    EXPECT_EQ(places[0], (WindowRect{0, 0, 250, 150}));
    EXPECT_EQ(places[3], (WindowRect{150, 150, 250, 150}));
    EXPECT_EQ(places[4], (WindowRect{0, 0, 250, 150}));
    EXPECT_EQ(places[5], (WindowRect{50, 50, 250, 150}));
    // Half of 60 holds one step of 25, so windows are 35 high.
    for (const WindowRect& place : cascade(40, 25, 100, 60))
        EXPECT_GE(place.height, 30);
}

TEST(WindowArrangement, IconsLineUpAlongTheBottomAndWrapUpwards) {
    // Two icons of 160 fit into 400, so the third starts a row 30 pixels higher.
    EXPECT_EQ(arrangeIcons(3, 160, 30, 400, 300),
              (std::vector<WindowRect>{{0, 270, 160, 30}, {160, 270, 160, 30}, {0, 240, 160, 30}}));
    // An area narrower than an icon still takes one to a row.
    EXPECT_EQ(arrangeIcons(2, 160, 30, 100, 300),
              (std::vector<WindowRect>{{0, 270, 160, 30}, {0, 240, 160, 30}}));
    EXPECT_TRUE(arrangeIcons(0, 160, 30, 400, 300).empty());
}

} // namespace
} // namespace quillet
