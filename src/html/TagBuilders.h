#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// The size box's text for a value of the size scroll bar: "+1" to "+7", "0", "-1" to "-7".
std::string FontSizeText(std::int16_t value);

// A FONT element around the content, inside bold tags and those inside italic ones when chosen.
std::string BuildFontTag(std::string_view size, std::string_view colour, std::string_view content,
                         bool bold, bool italic);

enum class ImageAlign { None, Left, Center, Right };

// An IMG tag; centring is a CENTER element around it rather than an ALIGN attribute.
std::string BuildImageTag(std::string_view name, ImageAlign align);

std::string BuildLinkTag(std::string_view location, std::string_view title);

} // namespace quillet
