/*
 * Shares a text out among several carets by cutting it at its line ends and comparing the number
 * of lines with the number of carets.
 */
#include "platform/CaretPieces.h"

namespace quillet {

namespace {

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // CR LF is stepped over as one line end, so "a\r\n\nb" gives "a", an empty line and "b".
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace

std::vector<std::string> piecesForCarets(std::string_view text, std::size_t carets) {
    if (carets > 1) {
        std::vector<std::string> lines = linesOf(text);
        if (lines.size() == carets)
            return lines;
    }
    return {std::string(text)};
}

} // namespace quillet
