#pragma once

#include "platform/Rgb.h"

#include <array>
#include <string_view>

namespace quillet {

// One colour swatch: the colour it shows and the HTML code (no "#") a click on it writes, which
// for most swatches is not the colour shown. number is n, the swatch's number in its control
// names; the places are row and column in the New HTML grid and in the Font Insert strip.
struct Swatch {
    int number;
    Rgb shown;
    std::string_view code;
    int gridRow;
    int gridColumn;
    int stripRow;
    int stripColumn;
};

// The 21 swatches of every palette, in the reading order of the New HTML grid.
inline constexpr std::array<Swatch, 21> SwatchTable{{
    {12, {0, 128, 0}, "006633", 1, 1, 1, 4},      {9, {0, 192, 0}, "66CC66", 1, 2, 1, 5},
    {4, {0, 255, 0}, "00FF33", 1, 3, 1, 6},       {6, {255, 255, 0}, "FFFF33", 1, 4, 1, 7},
    {14, {255, 255, 128}, "FFFF66", 1, 5, 1, 8},  {15, {255, 255, 192}, "FFFFCC", 1, 6, 1, 9},
    {2, {255, 0, 0}, "FF0000", 2, 1, 1, 10},      {16, {255, 128, 128}, "FF6699", 2, 2, 1, 11},
    {17, {255, 192, 192}, "FF9999", 2, 3, 1, 12}, {8, {255, 0, 255}, "FF00FF", 2, 4, 2, 5},
    {19, {255, 128, 255}, "FF99FF", 2, 5, 2, 6},  {20, {255, 192, 255}, "FFCCFF", 2, 6, 2, 7},
    {13, {0, 0, 255}, "0000FF", 3, 1, 2, 8},      {3, {128, 128, 255}, "6666CC", 3, 2, 2, 9},
    {10, {192, 192, 255}, "6699CC", 3, 3, 2, 10}, {11, {0, 255, 255}, "00FFFF", 3, 4, 2, 11},
    {21, {0, 128, 128}, "009999", 3, 5, 2, 12},   {1, {0, 0, 0}, "000000", 4, 1, 2, 1},
    {18, {128, 128, 128}, "999999", 4, 2, 2, 2},  {7, {192, 192, 192}, "CCCCCC", 4, 3, 2, 3},
    {5, {255, 255, 255}, "FFFFFF", 4, 4, 2, 4},
}};

// The two arrangements of a palette: the New HTML colour frames' grid of rows of 6, 6, 5 and
// 4, and the Font Insert strip of two rows of twelve whose first three places hold the field.
enum class PaletteLayout { Grid, Strip };

// A rectangle in twips, relative to the colour frame.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;

    bool operator==(const TwipsBox&) const = default;
};

inline constexpr int kSwatchSize = 255;

// The colour frame's own size (left and top are 0).
TwipsBox paletteFrameBox(PaletteLayout layout);
TwipsBox colourFieldBox(PaletteLayout layout);
TwipsBox swatchBox(PaletteLayout layout, const Swatch& swatch);

} // namespace quillet
