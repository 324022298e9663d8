#pragma once

#include "platform/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The text without the spaces at its end.
std::string_view trimTrailingSpaces(std::string_view text);
// The text without the spaces at either end.
std::string_view trimSpaces(std::string_view text);

// Whether the text holds a control character (below a space, or DEL), which no word offered to
// the user may hold.
bool holdsControlCharacter(std::string_view text);

// The word as the word list holds it: in capitals of the list's 8-bit character set,
// Windows-1252. nullopt when that set cannot hold one of the word's characters.
std::optional<std::string> dictionaryEntry(std::string_view word, TextEncoding encoding);

} // namespace quillet
