#pragma once

#include "code/CssStyle.h"

#include <cstddef>
#include <string_view>

namespace quillet {

// Where a scan of CSS stands between two bytes, small enough to be kept as a line's state.
struct CssState {
    enum class Mode : unsigned char {
        // Before a rule, a declaration or an at-rule: what comes is told by what ends it.
        Statement,
        Selector,
        AttributeSelector,
        Property,
        Value,
        AtRule,
    };
    Mode mode = Mode::Statement;
    // Inside a string: its quote.
    char quote = 0;
    bool comment = false;
    // A list of declarations, as a style attribute holds, rather than a stylesheet.
    bool declarations = false;
    // How many blocks are open.
    int depth = 0;

    bool operator==(const CssState&) const = default;

    int pack() const;
    static CssState unpack(int packed);
};

// The state a style attribute's value begins in.
inline constexpr CssState kDeclarationList{CssState::Mode::Statement, 0, false, true, 0};

// Colours the bytes [from, to) of text as CSS, one style byte for each in styles, beginning in
// state; returns the state after them. The text after to is read only to tell a nested rule from
// a declaration, which what ends it decides ("{" or ";"). Every byte is read a bounded number of
// times, whatever the nesting.
CssState styleCss(std::string_view text, size_t from, size_t to, CssState state,
                  unsigned char* styles);

} // namespace quillet
