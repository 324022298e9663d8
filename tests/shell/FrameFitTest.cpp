/*
 * Checks the arithmetic that fits a window to a screen, by tables of input and expected result:
 * one function bounds a single extent, the other a whole frame.
 */
#include "shell/FrameFit.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillet {
namespace {

// NaN must give the least extent, though it compares false with both bounds; 200.5 comes back as
// the whole number 200.
TEST(FrameFit, AStoredExtentIsKeptBetweenTheLeastAndTheScreen) {
    const struct {
        double pixels;
        int kept;
    } cases[] = {
        {570, 570},
        {0, 200},
        {-5, 200},
        {std::numeric_limits<double>::quiet_NaN(), 200},
        {666'666.6, 1280},
        {1e30, 1280},
        {std::numeric_limits<double>::infinity(), 1280},
        {1280, 1280},
        {200.5, 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frameExtent(c.pixels, 200, 1280), c.kept) << c.pixels;
}

// The area ends at 1280 across and 1000 down (24 + 976), so a 400x300 frame at 1200,900 moves to
// 880,700. Size changes only where it exceeds the area.
TEST(FrameFit, AFrameMovesOnlyAsFarAsItTakesToLieWithinTheArea) {
    const PixelRect area{0, 24, 1280, 976};
    const struct {
        PixelRect frame;
        PixelRect placed;
    } cases[] = {
        {{100, 100, 570, 328}, {100, 100, 570, 328}},
        // Maximised on this screen and saved, then started centred for the designed size.
        {{356, 336, 1280, 941}, {0, 59, 1280, 941}},
        {{-50, 0, 400, 300}, {0, 24, 400, 300}},
        {{1200, 900, 400, 300}, {880, 700, 400, 300}},
        {{10, 10, 5000, 5000}, {0, 24, 1280, 976}},
    };
    for (const auto& c : cases) {
        const PixelRect placed = placedWithin(c.frame, area);
        EXPECT_EQ(placed, c.placed)
            << placed.left << "," << placed.top << " " << placed.width << "x" << placed.height;
    }
}

} // namespace
} // namespace quillet
