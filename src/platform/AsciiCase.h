#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quillet {

// The text with its ASCII letters in capitals; every other byte, including those of multi-byte
// characters, is kept as it is.
std::string upperCaseAscii(std::string_view text);
// The text with its ASCII capitals in small letters, every other byte as it is.
std::string lowerCaseAscii(std::string_view text);

// The ASCII capital as its small letter, every other byte as it is.
constexpr char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the texts are the same but for the letter case of ASCII letters. Inline, as tag
// searches call it at every "<" they pass.
inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// Whether the text begins with the prefix, the letter case of ASCII letters ignored.
inline bool startsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           equalsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

} // namespace quillet
