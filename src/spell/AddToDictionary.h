#pragma once

#include "spell/Dictionary.h"

#include <string>
#include <string_view>

namespace quillet {

// Appends the word in capitals and a CR LF to the word list file, creating it when missing, and
// stores it in memory. When the file's last line lacks its line
// break, one is written first so the word gets a line of its own. Spaces around the word are
// left out, as the reader would drop them; a failure to write is ignored.
void AddToDictionary(Dictionary& dictionary, const std::string& path, std::string_view word);

} // namespace quillet
