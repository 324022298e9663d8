#include "html/TextWindow.h"

#include "platform/TextControl.h"

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

bool sameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

} // namespace

TextWindow::TextWindow(std::string bytes, long offset)
    : bytes_(std::move(bytes)), offset_(offset) {}

TextWindow TextWindow::around(const TextControl& text, long position, long reach) {
    const long start = std::max(0L, position - reach);
    return TextWindow(text.textRange(start, position + reach - start), start);
}

std::string_view TextWindow::slice(long start, long end) const {
    const long from = std::clamp(start, offset_, this->end());
    const long to = std::clamp(end, from, this->end());
    return std::string_view(bytes_).substr(static_cast<size_t>(from - offset_),
                                           static_cast<size_t>(to - from));
}

long TextWindow::findForward(std::string_view needle, long from) const {
    const std::string_view rest = slice(from, end());
    const auto found =
        std::search(rest.begin(), rest.end(), needle.begin(), needle.end(), sameLetter);
    return found == rest.end() ? -1 : std::max(from, offset_) + (found - rest.begin());
}

long TextWindow::findBackward(std::string_view needle, long before) const {
    const std::string_view head = slice(offset_, before);
    const auto found =
        std::find_end(head.begin(), head.end(), needle.begin(), needle.end(), sameLetter);
    return found == head.end() ? -1 : offset_ + (found - head.begin());
}

} // namespace quillet
