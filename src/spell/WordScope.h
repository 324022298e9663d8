#pragma once

#include "spell/WordExtent.h"

#include <optional>
#include <string_view>

namespace quillet {

// Which words of a document are checked: every word as it stands between spaces and line
// breaks, or only the text of a web page, its markup passed over and marks around its words
// left out (see measureTextOnlyWord).
enum class WordScope {
    AllWords,
    TextOnly,
};

// The word that starts the text under the scope's rules; nullopt when more text is needed.
std::optional<WordExtent> measureWordIn(WordScope scope, std::string_view text, bool reachesEnd);

// Whether a measured word is one to look up: line breaks and blanks are no words.
bool isWordToCheck(std::string_view measured);

} // namespace quillet
