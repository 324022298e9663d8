#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// A colour as CSS and HTML write it, with how it was written so that another colour can be
// written back the same way.
struct ColourValue {
    enum class Notation { Hex, Rgb, Hsl, Named };
    Notation notation = Notation::Hex;
    // Components in range: a value beyond it (rgb(300, -1, 5)) is taken as CSS clamps it.
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    // The colour as written carries an alpha: #rgba, #rrggbbaa, a fourth component.
    bool hasAlpha = false;
    // Hex digits and function names written in capitals.
    bool capitals = false;
    // Hex: the number of digits; functions: the name as written ("rgba", "HSL").
    int digits = 6;
    std::string function;
    // Components parted by commas (rgb(1, 2, 3)) rather than spaces (rgb(1 2 3 / 50%)).
    bool commas = true;

    std::uint32_t rgb() const { return (std::uint32_t(red) << 16) | (green << 8) | blue; }
};

// The colour that the whole text writes (a hex colour with its "#", rgb(), rgba(), hsl(),
// hsla(), a named colour), or nullopt for anything else: #ggg, rgb(1, 2), an unknown name.
std::optional<ColourValue> parseColour(std::string_view text);

// The chosen colour written as the model was: hex as hex in its letter case and with as many
// digits as keep the colour (three become six when they cannot), a function with its own name
// and separators, a name as the colour's name when it has one, else in hex.
std::string writeColour(const ColourValue& model, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue, std::uint8_t alpha);

} // namespace quillet
