/*
 * Cuts a text into lines by scanning for CR and LF. lineStartingAt scans forward from a known line
 * start, lineAt first scans back to find that start, and the remaining functions choose and chain
 * the spans these give. A text that ends in a line end has an empty last line.
 */
#include "edit/LineSpans.h"

namespace quillet {

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

LineSpan lineStartingAt(std::string_view text, std::size_t start) {
    std::size_t contentEnd = start;
    while (contentEnd < text.size() && !isLineEnd(text[contentEnd]))
        ++contentEnd;
    std::size_t end = contentEnd;
    if (end < text.size())
        end += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
    return {start, contentEnd, end};
}

} // namespace

LineSpan lineAt(std::string_view text, std::size_t offset) {
    std::size_t at = offset < text.size() ? offset : text.size();
    // Without this step, offset 2 of "a\r\nb" would find the CR just before it and give an empty
    // line starting at the LF.
    if (at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n')
        --at;
    std::size_t start = at;
    while (start > 0 && !isLineEnd(text[start - 1]))
        --start;
    return lineStartingAt(text, start);
}

std::vector<LineSpan> linesBetween(std::string_view text, const LineSpan& first,
                                   const LineSpan& last) {
    std::vector<LineSpan> lines{first};
    while (lines.back().start < last.start)
        lines.push_back(lineStartingAt(text, lines.back().end));
    return lines;
}

std::vector<LineSpan> linesOfSelection(std::string_view text, std::size_t start, std::size_t end) {
    const LineSpan first = lineAt(text, start);
    LineSpan last = lineAt(text, end);
    if (end > start && end == last.start && last.start > first.start)
        last = lineAt(text, end - 1);
    return linesBetween(text, first, last);
}

} // namespace quillet
