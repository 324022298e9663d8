/*
 * Makes a caption from a path and tells a window's kind from its caption.
 */
#include "shell/Captions.h"

#include "platform/TextEncoding.h"

namespace quillet {

bool isUntitled(std::string_view caption) {
    return caption.starts_with("Untitled");
}

bool isHtmlCaption(std::string_view caption) {
    // "A.HTML" ends in "TML" but not in "HTM", so both endings are tested.
    return caption.ends_with("HTM") || caption.ends_with("TML");
}

std::string captionForPath(std::string_view path) {
    return upperCased(std::string(path), detectEncoding(path));
}

} // namespace quillet
