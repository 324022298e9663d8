#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The frame's caption, which the close question of a document window carries as its title.
inline constexpr const char* kFrameCaption = "Quillet for Windows95 v1.05";

// A window whose caption starts with "Untitled" was never saved (letter case counts).
bool isUntitled(std::string_view caption);

// A window whose caption ends in "HTM" or "TML" holds an HTML document (letter case counts).
bool isHtmlCaption(std::string_view caption);

// The caption a file's path gets: its letters in capitals.
std::string captionForPath(std::string_view path);

} // namespace quillet
