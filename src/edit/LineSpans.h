#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillet {

// A line of a text: where it starts, where its characters end, and just past its line end (CR LF,
// LF or a lone CR; none on the last line).
struct LineSpan {
    std::size_t start;
    std::size_t contentEnd;
    std::size_t end;

    std::size_t contentLength() const { return contentEnd - start; }
    bool hasLineEnd() const { return end > contentEnd; }
};

// The line that holds the offset; an offset between the CR and the LF of a line end belongs to
// the line that the pair ends.
LineSpan lineAt(std::string_view text, std::size_t offset);

// The lines a selection [start, end) touches: a selection that ends at the start of a line leaves
// that line out, unless it is the only one.
std::vector<LineSpan> linesOfSelection(std::string_view text, std::size_t start, std::size_t end);

// The lines from first to last, both included.
std::vector<LineSpan> linesBetween(std::string_view text, const LineSpan& first,
                                   const LineSpan& last);

} // namespace quillet
