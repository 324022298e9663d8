#pragma once

#include "platform/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class MessageBox;

// A named character reference of HTML: &name; stands for the characters.
struct NamedReference {
    std::string name;
    std::u32string characters;
};

// Every named reference, sorted by name in any letter case, small letters first ("amp", "AMP").
const std::vector<NamedReference>& namedReferences();

// The reference for one character: &name; when HTML has a name for it alone (the shortest, in
// small letters where there is a choice), else &#N; with its decimal code point.
std::string characterReference(char32_t character);

// The document's bytes with every character beyond ASCII written as a reference. A byte of UTF-8
// text that starts no well-formed sequence stays as it is.
std::string withCharacterReferences(std::string_view bytes, TextEncoding encoding);

// The characters as bytes of the encoding, those it cannot hold written as references.
std::string encodeWithReferences(std::u16string_view text, TextEncoding encoding);

// A character reference read at the start of a text: its length and the characters it stands for.
struct ReadReference {
    size_t length = 0;
    std::u32string characters;
};

// The reference at the start of the text: &name; with a name HTML knows, &#N; or &#xH;, each with
// its ";". A number that names no character stands for U+FFFD, one of 128 to 159 for the
// character of Windows-1252 at that byte, as browsers read them. nullopt when none is there.
std::optional<ReadReference> readCharacterReference(std::string_view text);

// The bytes with each reference in them as the characters it stands for, in the encoding; nullopt
// when the encoding cannot hold one of those characters.
std::optional<std::string> decodeCharacterReferences(std::string_view bytes, TextEncoding encoding);

// The question asked before a character the document cannot hold goes in as a reference.
std::string referenceQuestion(TextEncoding encoding);

// The text as bytes of the encoding with references for what it cannot hold, once the user has
// agreed to the question; nullopt when they declined.
std::optional<std::string> offerAsReferences(MessageBox& messages, std::u16string_view text,
                                             TextEncoding encoding);

} // namespace quillet
