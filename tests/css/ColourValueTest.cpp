/*
 * Checks that parseColour reads the CSS colour notations into red, green, blue and alpha, and
 * refuses text that is no colour. It also checks that writeColour, given the colour parsed from
 * the old text, writes a new one in the same notation.
 */
#include "css/ColourValue.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(ColourValue, ReadsEachNotationAndClampsWhatIsOutOfRange) {
    struct Case {
        const char* text;
        std::uint32_t rgb;
        int alpha;
    };
    const Case cases[] = {
        {"#a00", 0xAA0000, 255},
        {"#A0B1C2", 0xA0B1C2, 255},
        {"#a0b1c280", 0xA0B1C2, 0x80},
        {"#f008", 0xFF0000, 0x88},
        {"rgb(10, 20, 30)", 0x0A141E, 255},
        {"RGB(10,20,30)", 0x0A141E, 255},
        {"rgba(10, 20, 30, 0.5)", 0x0A141E, 128},
        {"rgb(10 20 30 / 50%)", 0x0A141E, 128},
        {"rgb(100%, 0%, 50%)", 0xFF0080, 255},
        {"rgb(300, -1, 5)", 0xFF0005, 255},
        {"rgba(0, 0, 0, 7)", 0x000000, 255},
        {"hsl(120, 100%, 50%)", 0x00FF00, 255},
        {"hsl(0deg 100% 50%)", 0xFF0000, 255},
        {"hsla(240, 100%, 50%, 0.2)", 0x0000FF, 51},
        {"hsl(-120, 100%, 50%)", 0x0000FF, 255},
        {"hsl(0, 300%, 50%)", 0xFF0000, 255},
        {"rebeccapurple", 0x663399, 255},
        {"Red", 0xFF0000, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto colour = parseColour(c.text);
        ASSERT_TRUE(colour);
        EXPECT_EQ(colour->rgb(), c.rgb);
        EXPECT_EQ(colour->alpha, c.alpha);
    }
}

// Hex needs 3, 4, 6 or 8 digits, and in the form without commas an alpha must follow a slash.
TEST(ColourValue, RefusesWhatIsNoColour) {
    for (const char* text :
         {"#ggg", "#12", "#12345", "#", "rgb(1, 2)", "rgb(1, 2, 3, 4, 5)", "rgb(a, b, c)",
          "rgb(1 2 3 4)", "rgb(1deg, 2, 3)", "hsl(10%, 1%, 1%)", "rgb(1, 2, 3", "notacolour", "",
          "rgb()", "rgb(1e999, 2, 3)", "url(1, 2, 3)"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseColour(text));
    }
}

// #123 can stay short because 11, 22 and 33 are doubled digits, but 123456 needs all six. Letter
// case is kept. An alpha part stays when the old text had one, even at full strength: 50% becomes
// 1. A name gives way to hex when the new colour has no name.
TEST(ColourValue, WritesTheChosenColourAsTheOldOneWasWritten) {
    struct Case {
        const char* old;
        std::uint32_t rgb;
        int alpha;
        const char* written;
    };
    const Case cases[] = {
        {"#a00", 0x112233, 255, "#123"},
        {"#A00", 0xAABBCC, 255, "#ABC"},
        {"#a00", 0x123456, 255, "#123456"},
        {"#A0B1C2", 0x0A0BFC, 255, "#0A0BFC"},
        {"#a0b1c2", 0x0A0BFC, 255, "#0a0bfc"},
        {"#a0b1c280", 0x0A0BFC, 0x40, "#0a0bfc40"},
        {"rgb(300, -1, 5)", 0x0A141E, 255, "rgb(10, 20, 30)"},
        {"RGB(1,2,3)", 0x0A141E, 255, "RGB(10, 20, 30)"},
        {"rgba(1, 2, 3, 0.5)", 0x0A141E, 51, "rgba(10, 20, 30, 0.2)"},
        {"rgb(1 2 3 / 50%)", 0x0A141E, 255, "rgb(10 20 30 / 1)"},
        {"hsl(0, 0%, 0%)", 0x00FF00, 255, "hsl(120, 100%, 50%)"},
        {"red", 0x0000FF, 255, "blue"},
        {"RED", 0x0000FF, 255, "BLUE"},
        {"red", 0x123456, 255, "#123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old);
        const auto old = parseColour(c.old);
        ASSERT_TRUE(old);
        // Splits 0xRRGGBB into its parts, so 0x0A141E is passed as 10, 20 and 30.
        EXPECT_EQ(writeColour(*old, c.rgb >> 16, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF,
                              static_cast<std::uint8_t>(c.alpha)),
                  c.written);
    }
}

} // namespace
} // namespace quillet
