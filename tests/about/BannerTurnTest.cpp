/*
 * Checks the arithmetic behind the turning banner: the order of its frames and the scale and
 * brightness of each pose. No window is needed, as nextFrame and poseOf are called directly.
 */
#include "about/BannerTurn.h"

#include <gtest/gtest.h>

namespace quillet::banner {
namespace {

// Frame 0 comes before the first turn only: 13 is followed by 1, not by 0.
TEST(BannerTurn, FramesRunFromOneToThirteenAndRoundAgain) {
    EXPECT_EQ(nextFrame(0), 1);
    EXPECT_EQ(nextFrame(1), 2);
    EXPECT_EQ(nextFrame(12), 13);
    EXPECT_EQ(nextFrame(13), 1);
}

TEST(BannerTurn, OneFullTurnAboutTheHorizontalAxis) {
    struct Expected {
        int frame;
        double scale;
    };
    // cos of (frame - 1) x 30 degrees; the edge-on frames keep a two-pixel sliver on their side.
    const double sliver = 2.0 / kFrameHeight;
    // Frame 3 stands at 60 degrees, so its scale is 0.5; frame 4 stands at 90, where the cosine is
    // 0 and the sliver takes its place.
    const Expected table[] = {
        {1, 1.0},    {2, 0.866}, {3, 0.5},      {4, sliver}, {5, -0.5},   {6, -0.866}, {7, -1.0},
        {8, -0.866}, {9, -0.5},  {10, -sliver}, {11, 0.5},   {12, 0.866}, {13, 1.0},
    };
    for (const Expected& row : table) {
        SCOPED_TRACE(row.frame);
        EXPECT_NEAR(poseOf(row.frame).verticalScale, row.scale, 0.001);
    }
}

TEST(BannerTurn, LetteringDimsAsItTurnsAwayAndFirstAndLastFramesMatch) {
    EXPECT_DOUBLE_EQ(poseOf(1).brightness, 1.0);
    EXPECT_DOUBLE_EQ(poseOf(7).brightness, 1.0);
    EXPECT_LT(poseOf(4).brightness, poseOf(3).brightness);
    EXPECT_LT(poseOf(3).brightness, poseOf(2).brightness);
    EXPECT_DOUBLE_EQ(poseOf(13).verticalScale, poseOf(1).verticalScale);
    EXPECT_DOUBLE_EQ(poseOf(13).brightness, poseOf(1).brightness);
}

} // namespace
} // namespace quillet::banner
