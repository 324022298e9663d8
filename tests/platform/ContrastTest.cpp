/*
 * Checks the colour contrast arithmetic against known ratios, then the choice of black or white
 * text that builds on it. The ratio divides the lighter luminance plus 0.05 by the darker plus
 * 0.05, so white on black gives 1.05 / 0.05 = 21.
 */
#include "platform/Contrast.h"
#include "support/RgbPrinting.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(Contrast, RatiosMatchTheWcagFigures) {
    // The order of the two colours makes no difference. Greys 119 and 118 differ by one step but
    // fall on either side of 4.5.
    const struct {
        Rgb a;
        Rgb b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},       {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48}, {{118, 118, 118}, {255, 255, 255}, 4.54},
        {{0, 0, 128}, {255, 255, 255}, 16.0},     {{255, 0, 0}, {255, 255, 255}, 4.0},
        {{0, 255, 0}, {0, 0, 0}, 15.3},           {{128, 128, 128}, {128, 128, 128}, 1.0},
    };
    for (const auto& [a, b, ratio] : cases) {
        SCOPED_TRACE(testing::Message() << a.red << "," << a.green << "," << a.blue << " on "
                                        << b.red << "," << b.green << "," << b.blue);
        EXPECT_NEAR(contrastRatio(a, b), ratio, 0.01);
    }
}

TEST(Contrast, LuminanceRunsFromBlackToWhiteWithGreenBrightestOfTheChannels) {
    EXPECT_DOUBLE_EQ(relativeLuminance({0, 0, 0}), 0.0);
    EXPECT_NEAR(relativeLuminance({255, 255, 255}), 1.0, 1e-12);
    EXPECT_GT(relativeLuminance({0, 255, 0}), relativeLuminance({255, 0, 0}));
    EXPECT_GT(relativeLuminance({255, 0, 0}), relativeLuminance({0, 0, 255}));
    // Channels past their range count as their bound.
    EXPECT_DOUBLE_EQ(relativeLuminance({300, -5, 0}), relativeLuminance({255, 0, 0}));
}

TEST(Contrast, ReadableTextIsBlackOnLightAndWhiteOnDark) {
    // The last background is the close case: its luminance is about 0.235, so black reaches about
    // 5.7 and white only 3.7.
    const struct {
        Rgb background;
        Rgb text;
    } cases[] = {
        {{255, 255, 220}, {0, 0, 0}},    {{255, 255, 255}, {0, 0, 0}},
        {{30, 30, 30}, {255, 255, 255}}, {{0, 0, 128}, {255, 255, 255}},
        {{48, 140, 198}, {0, 0, 0}},
    };
    for (const auto& [background, text] : cases) {
        EXPECT_EQ(readableTextOn(background), text);
        EXPECT_GE(contrastRatio(readableTextOn(background), background), kReadableContrast);
    }
}

} // namespace
} // namespace quillet
