#include "spell/WordScope.h"

#include "spell/SpellText.h"

namespace quillet {

namespace {

// Whether a measured word is one to look up: line breaks and blanks are no words.
bool isWordToCheck(std::string_view measured) {
    return !measured.empty() &&
           std::string_view("\r\n \t").find(measured.front()) == std::string_view::npos;
}

} // namespace

std::optional<PagePiece> measureWordIn(WordScope scope, std::string_view text, bool reachesEnd,
                                       PagePlace place) {
    if (text.empty())
        return std::nullopt;
    if (scope == WordScope::TextOnly)
        return measureTextOnlyWord(text, reachesEnd, place);
    const auto word = measureWord(text, reachesEnd);
    return word ? std::optional(PagePiece{*word, {}}) : std::nullopt;
}

std::string lookedUpWord(WordScope scope, std::string_view measured, TextEncoding encoding) {
    if (scope == WordScope::TextOnly)
        if (auto spelling = textOnlySpelling(measured, encoding))
            return std::move(*spelling);
    return std::string(measured);
}

bool isMisspelled(WordScope scope, std::string_view measured, const Speller& speller,
                  TextEncoding encoding) {
    if (!isWordToCheck(measured))
        return false;
    const std::string_view word = trimTrailingSpaces(measured);
    // Most words hold no reference: they are looked up as they stand, without a copy.
    if (scope == WordScope::AllWords || word.find('&') == std::string_view::npos)
        return !speller.knows(word, encoding);
    const auto spelling = textOnlySpelling(word, encoding);
    return spelling && !speller.knows(*spelling, encoding);
}

} // namespace quillet
