#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The skeleton of a new HTML page, ten lines with CR LF between them and none after the last.
// Colours are put after a "#" as given; the BACKGROUND attribute only when an image is named.
std::string BuildHtmlPage(std::string_view title, std::string_view textColour,
                          std::string_view backgroundColour, std::string_view linkColour,
                          std::string_view backgroundImage);

} // namespace quillet
