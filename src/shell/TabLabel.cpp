#include "shell/TabLabel.h"

namespace quillet {

namespace {

constexpr std::string_view kChangedMark = " *";

} // namespace

// Captions name folders with either kind of slash: drive paths use backslashes.
std::string tabLabel(std::string_view caption, bool changed) {
    const std::size_t slash = caption.find_last_of("/\\");
    std::string label(slash == std::string_view::npos || slash + 1 == caption.size()
                          ? caption
                          : caption.substr(slash + 1));
    if (changed)
        label += kChangedMark;
    return label;
}

} // namespace quillet
