/*
 * Works out the rectangles of the palette's frame, field and swatches in twips, with fixed sizes
 * for each layout and swatch places counted from 1.
 */
#include "html/SwatchTable.h"

namespace quillet {

namespace {

constexpr int kSwatchPitch = 360;

} // namespace

TwipsBox paletteFrameBox(PaletteLayout layout) {
    return layout == PaletteLayout::Grid ? TwipsBox{0, 0, 2295, 2415} : TwipsBox{0, 0, 4575, 1335};
}

TwipsBox colourFieldBox(PaletteLayout layout) {
    return layout == PaletteLayout::Grid ? TwipsBox{120, 360, 1335, 285}
                                         : TwipsBox{240, 360, 975, 285};
}

// Grid row 2, column 3 gives left 120 + 360 * 2 = 840 and top 840 + 360 = 1200. In the strip, a
// row other than 1 takes the second row's top.
TwipsBox swatchBox(PaletteLayout layout, const Swatch& swatch) {
    if (layout == PaletteLayout::Grid)
        return {120 + kSwatchPitch * (swatch.gridColumn - 1),
                840 + kSwatchPitch * (swatch.gridRow - 1), kSwatchSize, kSwatchSize};
    // The strip's second row stands lower than one pitch below the first.
    return {240 + kSwatchPitch * (swatch.stripColumn - 1), swatch.stripRow == 1 ? 360 : 840,
            kSwatchSize, kSwatchSize};
}

} // namespace quillet
