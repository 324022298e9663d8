#pragma once

#include "spell/Dictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The dictionary's closest words to a word the pass did not recognise, for the Spell Checker to
// offer in place of it. The word is in the list's character set, Windows-1252, as the
// suggestions are. At most kMostSuggestions, the fewest edits first (see EditDistance), ties
// in the list's order, and none more than kMostEdits edits away. The word is compared as the
// pass looks it up, in capitals without its trailing spaces. Each suggestion comes in the
// word's letter case (all capitals, a capital first, or small letters: "cafe" gets "café")
// and with the word's trailing spaces, so it can go into the word box as it is. An entry that
// holds a control character is never offered.
std::vector<std::string> suggestWords(const Dictionary& dictionary, std::string_view word);

inline constexpr int kMostSuggestions = 8;
inline constexpr int kMostEdits = 2;

} // namespace quillet
