#include "spell/WordScope.h"

#include "spell/SpellText.h"

#include <algorithm>

namespace quillet {

namespace {

// Whether a measured word is one to look up: line breaks and blanks are no words.
bool isWordToCheck(std::string_view measured) {
    return !measured.empty() &&
           std::string_view("\r\n \t").find(measured.front()) == std::string_view::npos;
}

// A number, or a number with its unit.
bool startsWithDigit(std::string_view word) {
    return !word.empty() && word.front() >= '0' && word.front() <= '9';
}

// The first bytes of what textOnlySpelling reads otherwise: a reference, a soft hyphen, a typeset
// apostrophe or hyphen (in UTF-8 from its first byte on, in Windows-1252 itself).
constexpr std::string_view kReadOtherwise = "&\xAD\xE2\xC2\x92";

// A word as prose knows it: as it stands, or when hyphenated, each of its parts.
bool knowsProse(std::string_view word, const Speller& speller, TextEncoding encoding) {
    if (speller.knows(word, encoding))
        return true;
    if (word.find('-') == std::string_view::npos)
        return false;
    for (size_t start = 0; start <= word.size();) {
        const size_t end = std::min(word.find('-', start), word.size());
        const std::string_view part = word.substr(start, end - start);
        if (!part.empty() && !startsWithDigit(part) && !speller.knows(part, encoding))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::optional<PagePiece> measureWordIn(WordScope scope, std::string_view text, bool reachesEnd,
                                       TextEncoding encoding, PagePlace place) {
    if (text.empty())
        return std::nullopt;
    switch (scope) {
    case WordScope::TextOnly:
        return measureTextOnlyWord(text, reachesEnd, encoding, place);
    case WordScope::Prose:
        if (const auto word = measureProseWord(text, reachesEnd, encoding))
            return PagePiece{*word, {}};
        return std::nullopt;
    case WordScope::AllWords:
        break;
    }
    const auto word = measureWord(text, reachesEnd);
    return word ? std::optional(PagePiece{*word, {}}) : std::nullopt;
}

std::string lookedUpWord(WordScope scope, std::string_view measured, TextEncoding encoding) {
    if (scope != WordScope::AllWords)
        if (auto spelling = textOnlySpelling(measured, encoding))
            return std::move(*spelling);
    return std::string(measured);
}

bool isMisspelled(WordScope scope, std::string_view measured, const Speller& speller,
                  TextEncoding encoding) {
    if (!isWordToCheck(measured))
        return false;
    const std::string_view word = trimTrailingSpaces(measured);
    if (scope == WordScope::AllWords)
        return !speller.knows(word, encoding);
    if (startsWithDigit(word))
        return false;
    // Most words hold nothing that reads otherwise: they are looked up as they stand.
    if (word.find_first_of(kReadOtherwise) == std::string_view::npos)
        return !knowsProse(word, speller, encoding);
    const auto spelling = textOnlySpelling(word, encoding);
    return spelling && !knowsProse(*spelling, speller, encoding);
}

} // namespace quillet
