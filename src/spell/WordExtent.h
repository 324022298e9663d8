#pragma once

#include <optional>
#include <string_view>

namespace quillet {

// The word that starts a piece of text. A word runs up to and including the first space or
// line feed. A mark among . ! : , ; before the space is left out, and so are the line break
// and a mark before it; a question mark stays part of the word.
struct WordExtent {
    // Bytes of the word as it is checked (the selection's length).
    long length = 0;
    // Where the following word starts, counted from this word's start.
    long next = 0;
};

// text holds the document from the word's start on; reachesEnd tells whether it runs to the
// end of the document, where a last word without a line break ends. nullopt when text ends
// inside the word and more of the document follows.
std::optional<WordExtent> measureWord(std::string_view text, bool reachesEnd);

} // namespace quillet
