#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The text is bytes shown as UTF-8: a well-formed sequence is one character, any other byte is a
// character of its own.

// The length of the character at the start of bytes: 2 to 4 for a well-formed multi-byte
// sequence, 1 for any other byte, 0 for no bytes.
int utf8SequenceLength(std::string_view bytes);

// A character read from the start of bytes: its code point (for a byte that starts no
// well-formed sequence, that byte's value) and its length in bytes.
struct Utf8Character {
    char32_t code;
    int length;
};
Utf8Character decodeUtf8(std::string_view bytes);

// Appends the code point's well-formed UTF-8 sequence.
void appendUtf8(std::string& out, char32_t code);

// Letters in their upper-case form, as far as it has the same UTF-8 length as the letter
// (ASCII, Latin-1, Latin Extended-A and Additional, Greek, Cyrillic); every other code point
// is returned unchanged.
char32_t upperCaseLetter(char32_t code);

// The bytes with every letter upper-cased as upperCaseLetter does. The result has the same
// length, so a position in it is the same position in the bytes.
void upperCaseInPlace(std::string& bytes);

} // namespace quillet
