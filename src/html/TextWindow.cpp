/*
 * Copies one stretch of a text control's bytes and answers slices and searches from that copy.
 * Callers speak in positions of the whole text: offset_ is subtracted on the way in and added back
 * to a hit.
 */
#include "html/TextWindow.h"

#include "platform/AsciiCase.h"
#include "platform/TextControl.h"

#include <algorithm>

namespace quillet {

TextWindow::TextWindow(std::string bytes, long offset)
    : bytes_(std::move(bytes)), offset_(offset) {}

TextWindow TextWindow::around(const TextControl& text, long position, long reach) {
    // At position 100 with a reach of 16384 the window starts at 0 and asks for 16484 bytes, so
    // clipping at the front does not lengthen the far side.
    const long start = std::max(0L, position - reach);
    return TextWindow(text.textRange(start, position + reach - start), start);
}

std::string_view TextWindow::slice(long start, long end) const {
    const long from = std::clamp(start, offset_, this->end());
    // Clamping to from turns a reversed range into an empty slice; a negative length would wrap as
    // size_t.
    const long to = std::clamp(end, from, this->end());
    return std::string_view(bytes_).substr(static_cast<size_t>(from - offset_),
                                           static_cast<size_t>(to - from));
}

// Every needle of the tag logic starts with a byte that is no letter, such as "<": the library's
// byte search finds the candidates, and only those are compared in full.
long TextWindow::findForward(std::string_view needle, long from) const {
    const std::string_view rest = slice(from, end());
    // slice moves an early from up to offset_, so hits must be counted from that same place.
    const long start = std::max(from, offset_);
    for (size_t at = rest.find(needle[0]); at != std::string_view::npos;
         at = rest.find(needle[0], at + 1))
        if (startsWithIgnoringAsciiCase(rest.substr(at), needle))
            return start + static_cast<long>(at);
    return -1;
}

long TextWindow::findBackward(std::string_view needle, long before) const {
    const std::string_view head = slice(offset_, before);
    if (head.size() < needle.size())
        return -1;
    // The last place where the needle still fits: in a head of 10 bytes a needle of 4 is first
    // tried at 6. The size check above keeps the subtraction from wrapping.
    for (size_t at = head.rfind(needle[0], head.size() - needle.size());
         at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : head.rfind(needle[0], at - 1))
        if (startsWithIgnoringAsciiCase(head.substr(at), needle))
            return offset_ + static_cast<long>(at);
    return -1;
}

} // namespace quillet
