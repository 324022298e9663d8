/*
 * Returns copies of a text with its ASCII letters changed to one case, whatever the locale.
 */
#include "platform/AsciiCase.h"

#include <algorithm>

namespace quillet {

std::string upperCaseAscii(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        // 'q' becomes 'Q'; digits and the bytes of UTF-8 letters outside ASCII stay as they are.
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return upper;
}

std::string lowerCaseAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerAscii);
    return lower;
}

} // namespace quillet
