#pragma once

#include "platform/TextEncoding.h"
#include "spell/Dictionary.h"

#include <string>
#include <string_view>

namespace quillet {

// Appends the word in capitals and a CR LF to the word list file, creating it when missing, and
// stores it in memory. When the file's last line lacks its line
// break, one is written first so the word gets a line of its own. Spaces around the word are
// left out, as the reader would drop them; a failure to write is ignored. The word is in the
// encoding given; the list is 8-bit text, so a word it cannot hold is not added: false.
inline constexpr const char* kWordNotAdded =
    "The word list holds only Windows-1252 characters: the word was not added.";

bool AddToDictionary(Dictionary& dictionary, const std::string& path, std::string_view word,
                     TextEncoding encoding);

} // namespace quillet
