#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The text without the spaces at its end.
std::string_view trimTrailingSpaces(std::string_view text);
// The text without the spaces at either end.
std::string_view trimSpaces(std::string_view text);

} // namespace quillet
