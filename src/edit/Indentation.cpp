/*
 * Measures a line's leading spaces and tabs, which serve both as the indent of the line after it
 * and as the column that Home goes to.
 */
#include "edit/Indentation.h"

#include <algorithm>

namespace quillet {

int indentWidthFrom(long stored) {
    const auto* found = std::find(std::begin(kIndentWidths), std::end(kIndentWidths), stored);
    return found == std::end(kIndentWidths) ? kDesignedIndentWidth : *found;
}

std::string_view leadingBlanks(std::string_view line) {
    const std::size_t end = line.find_first_not_of(" \t");
    return line.substr(0, end == std::string_view::npos ? line.size() : end);
}

std::string indentAfter(std::string_view line, bool opensBlock, const IndentStyle& style) {
    std::string indent(leadingBlanks(line));
    if (opensBlock)
        indent += style.level();
    return indent;
}

std::size_t smartHomeColumn(std::string_view line, std::size_t column) {
    const std::size_t first = leadingBlanks(line).size();
    // With "  ab", columns 0, 1 and 4 go to 2, and 2 goes to 0.
    return column == first ? 0 : first;
}

} // namespace quillet
