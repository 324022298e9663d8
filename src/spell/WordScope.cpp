#include "spell/WordScope.h"

#include "spell/TextOnlyWord.h"

namespace quillet {

std::optional<WordExtent> measureWordIn(WordScope scope, std::string_view text, bool reachesEnd) {
    if (text.empty())
        return std::nullopt;
    return scope == WordScope::TextOnly ? measureTextOnlyWord(text, reachesEnd)
                                        : measureWord(text, reachesEnd);
}

bool isWordToCheck(std::string_view measured) {
    return !measured.empty() &&
           std::string_view("\r\n \t").find(measured.front()) == std::string_view::npos;
}

} // namespace quillet
