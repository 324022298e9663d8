#pragma once

#include <string>
#include <string_view>

namespace quillet {

// UTF-8 text as Windows-1252 bytes, one per character: a character the code page lacks, and a
// byte that starts no well-formed sequence, become "?".
std::string windows1252FromUtf8(std::string_view utf8);

} // namespace quillet
