/*
 * Holds the small text helpers that trim words, screen them for control characters and turn them
 * into word list entries.
 */
#include "spell/SpellText.h"

#include <algorithm>

namespace quillet {

std::string_view trimTrailingSpaces(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trimSpaces(std::string_view text) {
    const std::string_view trailing = trimTrailingSpaces(text);
    // For nothing but spaces the search gives npos, which min turns into 0.
    return trailing.substr(std::min(trailing.find_first_not_of(' '), trailing.size()));
}

bool holdsControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass for a control
        // character.
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 || code == 0x7F;
    });
}

std::optional<std::string> dictionaryEntry(std::string_view word, TextEncoding encoding) {
    auto entry = convertText(word, encoding, TextEncoding::Windows1252);
    if (entry)
        upperCaseInPlace(*entry, TextEncoding::Windows1252);
    return entry;
}

} // namespace quillet
