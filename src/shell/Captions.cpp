#include "shell/Captions.h"

#include "platform/AsciiCase.h"

namespace quillet {

bool isUntitled(std::string_view caption) {
    return caption.starts_with("Untitled");
}

bool isHtmlCaption(std::string_view caption) {
    return caption.ends_with("HTM") || caption.ends_with("TML");
}

std::string captionForPath(std::string_view path) {
    return upperCaseAscii(path);
}

} // namespace quillet
