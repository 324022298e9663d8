#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The text with its ASCII letters in capitals; every other byte, including those of multi-byte
// characters, is kept as it is.
std::string upperCaseAscii(std::string_view text);
// The text with its ASCII capitals in small letters, every other byte as it is.
std::string lowerCaseAscii(std::string_view text);
// Whether the texts are the same but for the letter case of ASCII letters.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);
// Whether the text begins with the prefix, the letter case of ASCII letters ignored.
bool startsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);

} // namespace quillet
