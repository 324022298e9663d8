#pragma once

#include "platform/TextEncoding.h"
#include "spell/Speller.h"
#include "spell/TextOnlyWord.h"
#include "spell/WordExtent.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// Which words of a document are checked: every word as it stands between spaces and line
// breaks; only the text of a web page, its markup passed over and the words taken as prose
// (see measureTextOnlyWord); or the words of a plain text as prose, nothing passed over as markup.
enum class WordScope {
    AllWords,
    TextOnly,
    Prose,
};

// The word that starts the text, which stands at place, under the scope's rules; nullopt when
// more text is needed. Outside TextOnly the place is always the page's text.
std::optional<PagePiece> measureWordIn(WordScope scope, std::string_view text, bool reachesEnd,
                                       TextEncoding encoding, PagePlace place = {});

// The measured word as a check of the scope looks it up: as prose as textOnlySpelling gives it,
// else as it stands, which is also how a word the encoding cannot hold stays.
std::string lookedUpWord(WordScope scope, std::string_view measured, TextEncoding encoding);

// Whether the speller lacks a measured word, its trailing spaces left out. As prose a word is
// looked up as textOnlySpelling gives it; one the encoding cannot hold, a number (with its unit,
// "2em"), and a hyphenated word whose every part is known are no mistakes.
bool isMisspelled(WordScope scope, std::string_view measured, const Speller& speller,
                  TextEncoding encoding);

} // namespace quillet
