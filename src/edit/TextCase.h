#pragma once

#include "platform/TextEncoding.h"

#include <string>
#include <string_view>

namespace quillet {

// The bytes with every letter in capitals or in small letters by Unicode's simple case mapping
// (UTF-8), or among the letters of Windows-1252 (where a letter whose other case the set lacks
// stays). Stray bytes of broken UTF-8 stay as they are. A UTF-8 result may differ in length.
std::string upperCaseText(std::string_view bytes, TextEncoding encoding);
std::string lowerCaseText(std::string_view bytes, TextEncoding encoding);

} // namespace quillet
