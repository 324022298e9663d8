/*
 * Tells what a character is to the words of a text. wordCharacterAt works on bytes: it reads a
 * character reference, an ASCII byte, a UTF-8 sequence or a single encoded byte, and gives its
 * length along with its kind. All but plain ASCII goes through classifyCodePoint, which uses fixed
 * rules up to 0xFF and a few exceptions and a range table beyond.
 */
#include "spell/WordCharacter.h"

#include "html/CharacterReferences.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillet {

namespace {

// Ranges of punctuation, spaces and symbols beyond Latin-1, sorted; letters of every script lie
// between them.
constexpr std::array<std::pair<char32_t, char32_t>, 32> kApartRanges{{
    {0x037E, 0x037E},   {0x0387, 0x0387},   {0x055A, 0x055F}, {0x0589, 0x0589}, {0x05BE, 0x05BE},
    {0x05C0, 0x05C0},   {0x05C3, 0x05C3},   {0x05C6, 0x05C6}, {0x05F3, 0x05F4}, {0x060C, 0x060D},
    {0x061B, 0x061B},   {0x061E, 0x061F},   {0x066A, 0x066D}, {0x06D4, 0x06D4}, {0x0964, 0x0965},
    {0x0E4F, 0x0E4F},   {0x0E5A, 0x0E5B},   {0x1680, 0x1680}, {0x2000, 0x200B}, {0x200E, 0x2BFF},
    {0x2E00, 0x2E7F},   {0x3000, 0x303F},   {0xFE10, 0xFE1F}, {0xFE30, 0xFE6F}, {0xFEFF, 0xFEFF},
    {0xFF01, 0xFF0F},   {0xFF1A, 0xFF20},   {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF},
    {0x1F000, 0x1FAFF}, {0xE0000, 0xE007F},
}};

// upper_bound finds the first range that starts after code, so only the one before it can hold
// code; this needs the table sorted and free of overlaps. For 0x2014 that is 0x200E to 0x2BFF,
// which holds it; for 0x0416 it is 0x0387 alone, which does not.
bool inApartRange(char32_t code) {
    const auto* range =
        std::upper_bound(kApartRanges.begin(), kApartRanges.end(), code,
                         [](char32_t value, const auto& entry) { return value < entry.first; });
    return range != kApartRanges.begin() && code <= std::prev(range)->second;
}

WordCharacter classifyLatin1(char32_t code) {
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'))
        return WordCharacter::Letter;
    if (code >= '0' && code <= '9')
        return WordCharacter::Digit;
    if (code == '\'' || code == '-')
        return WordCharacter::Joiner;
    if (code == 0xAD)
        return WordCharacter::Invisible;
    // The two ordinal signs and the micro sign count as letters; the signs for times (0xD7) and
    // division (0xF7) lie among the accented letters and are taken out.
    if (code == 0xAA || code == 0xB5 || code == 0xBA ||
        (code >= 0xC0 && code != 0xD7 && code != 0xF7))
        return WordCharacter::Letter;
    return WordCharacter::Apart;
}

// Marks that join the parts of a word only as written, not as references: "AT&T", "e.g.",
// "me@example.org", "snake_case".
bool joinsAsWritten(char c) {
    return c == '.' || c == '&' || c == '@' || c == '_';
}

} // namespace

WordCharacter classifyCodePoint(char32_t code) {
    if (code <= 0xFF)
        return classifyLatin1(code);
    // These lie inside the range from 0x200E to 0x2BFF, so they must be picked out before the
    // table is asked.
    if (code == 0x2010 || code == 0x2011 || code == 0x2019)
        return WordCharacter::Joiner;
    // The table leaves a gap for these two, and without this test they would pass for letters.
    if (code == 0x200C || code == 0x200D)
        return WordCharacter::Invisible;
    return inApartRange(code) ? WordCharacter::Apart : WordCharacter::Letter;
}

WordCharacterAt wordCharacterAt(std::string_view text, TextEncoding encoding) {
    if (text.empty())
        return {};
    const char first = text.front();
    if (static_cast<unsigned char>(first) < 0x80) {
        // A reference is tried before the bare mark: "&amp;" is classified by its code point and
        // stands apart, while the & of "AT&T" goes on to join.
        if (first == '&')
            if (const auto reference = readCharacterReference(text))
                return {reference->length, classifyCodePoint(reference->characters.front())};
        if (joinsAsWritten(first))
            return {1, WordCharacter::Joiner};
        return {1, classifyLatin1(static_cast<unsigned char>(first))};
    }
    if (encoding == TextEncoding::Utf8) {
        const Utf8Character character = decodeUtf8(text);
        return {static_cast<size_t>(character.length), classifyCodePoint(character.code)};
    }
    return {1, classifyCodePoint(decodeText(text.substr(0, 1), encoding).front())};
}

} // namespace quillet
