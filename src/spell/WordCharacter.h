#pragma once

#include "platform/TextEncoding.h"

#include <cstddef>
#include <string_view>

namespace quillet {

// What a character is to the words of a text.
enum class WordCharacter {
    Letter,
    Digit,
    // An apostrophe or a hyphen, and in the text as written also . & @ _: inside a word when a
    // letter or digit follows it, else between words.
    Joiner,
    // The soft hyphen, which stands inside a word and is left out of its spelling.
    Invisible,
    // Blanks, spaces of any width, punctuation and symbols, the byte-order mark.
    Apart,
};

// What the code point is to words.
WordCharacter classifyCodePoint(char32_t code);

// The character at the start of a text: its length in bytes and what it is to words. A character
// reference counts as the character it stands for.
struct WordCharacterAt {
    size_t length = 0;
    WordCharacter kind = WordCharacter::Apart;
};
WordCharacterAt wordCharacterAt(std::string_view text, TextEncoding encoding);

} // namespace quillet
