#pragma once

#include "css/ColourValue.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillet {

// A colour written in the text, at its offsets.
struct ColourSpot {
    size_t start = 0;
    size_t end = 0;
    ColourValue colour;
};

// The colours in the values of the CSS's declarations: hex colours, colour functions and named
// colours. A "#name" or ".red" of a selector is no colour.
std::vector<ColourSpot> coloursInCss(std::string_view css, bool declarationsOnly);

// The colours of an HTML page: those of its CSS regions, and the values of its colour
// attributes (bgcolor, color, text, link, vlink, alink).
std::vector<ColourSpot> coloursInPage(std::string_view html);

} // namespace quillet
