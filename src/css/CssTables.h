#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quillet {

// A property and the keywords it takes (space-separated, the CSS-wide keywords among them);
// lengths tells whether a number with a unit is one of its values.
struct CssProperty {
    std::string_view name;
    std::string_view keywords;
    bool lengths;
};

struct NamedColour {
    std::string_view name;
    std::uint32_t rgb; // 0xRRGGBB
};

// Each sorted by name, as generated in CssTables.cpp.
std::span<const CssProperty> cssProperties();
std::span<const std::string_view> cssAtRules();
std::span<const std::string_view> cssPseudoClasses();
std::span<const std::string_view> cssPseudoElements();
std::span<const std::string_view> cssUnits();
std::span<const NamedColour> namedColours();

} // namespace quillet
