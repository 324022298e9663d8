#pragma once

#include <string>
#include <string_view>

namespace quillet {

// How a level of indentation is written: a tab, or so many spaces.
struct IndentStyle {
    bool spaces = false;
    int width = 8;

    std::string level() const {
        return spaces ? std::string(static_cast<std::size_t>(width), ' ') : "\t";
    }
};

// The widths the Options menu offers; a stored width that is none of them reads as the first
// that the design's tab stops match.
inline constexpr int kIndentWidths[] = {2, 4, 8};
inline constexpr int kDesignedIndentWidth = 8;
int indentWidthFrom(long stored);

// The spaces and tabs a line begins with.
std::string_view leadingBlanks(std::string_view line);

// What a new line after this one begins with: the line's leading blanks, and one level more when
// the line opens a block it does not close.
std::string indentAfter(std::string_view line, bool opensBlock, const IndentStyle& style);

// Where Home puts the caret in a line: at the first character that is no blank, or at the line's
// start when it stands there already (or in the blanks before it does not matter: there).
std::size_t smartHomeColumn(std::string_view line, std::size_t column);

} // namespace quillet
