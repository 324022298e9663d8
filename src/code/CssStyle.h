#pragma once

#include <optional>

namespace quillet {

// The styles of CSS as this program colours it, in a stylesheet's window and inside a page. The
// numbers follow those of Scintilla's CSS lexer where it has the same style.
enum class CssStyle : unsigned char {
    Default = 0,
    Tag = 1,
    Class = 2,
    PseudoClass = 3,
    Operator = 5,
    Property = 6,
    Value = 8,
    Comment = 9,
    Id = 10,
    Important = 11,
    AtRule = 12,
    DoubleString = 13,
    SingleString = 14,
    Attribute = 16,
    PseudoElement = 18,
    Number = 24,
};
inline constexpr int kCssStyleLimit = 25;

// In a page, CSS takes the style numbers above those of the HTML lexer, which stop below 128.
inline constexpr int kPageCssBase = 128;

// The CSS style a page's style byte stands for; nullopt for the HTML lexer's own styles.
constexpr std::optional<CssStyle> pageCssStyle(int style) {
    if (style < kPageCssBase || style >= kPageCssBase + kCssStyleLimit)
        return std::nullopt;
    return static_cast<CssStyle>(style - kPageCssBase);
}

} // namespace quillet
