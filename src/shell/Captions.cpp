#include "shell/Captions.h"

#include <algorithm>
#include <cctype>

namespace quillet {

bool isUntitled(std::string_view caption) {
    return caption.starts_with("Untitled");
}

bool isHtmlCaption(std::string_view caption) {
    return caption.ends_with("HTM") || caption.ends_with("TML");
}

std::string captionForPath(std::string_view path) {
    std::string caption(path);
    // Only ASCII letters: bytes of other characters are kept as they are.
    std::transform(caption.begin(), caption.end(), caption.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return caption;
}

} // namespace quillet
