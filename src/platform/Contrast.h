#pragma once

#include "platform/Rgb.h"

namespace quillet {

// How bright a colour looks, 0 (black) to 1 (white), with the sRGB channels weighed as the eye
// sees them (WCAG 2's relative luminance).
double relativeLuminance(Rgb colour);
// WCAG 2's contrast ratio of two colours, 1 (none) to 21 (black on white), in either order.
double contrastRatio(Rgb a, Rgb b);
// Black or white, whichever stands out more on the background.
Rgb readableTextOn(Rgb background);

// The least contrast of text against its background that WCAG AA asks for.
inline constexpr double kReadableContrast = 4.5;

} // namespace quillet
