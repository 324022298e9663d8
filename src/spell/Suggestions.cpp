#include "spell/Suggestions.h"

#include "platform/TextEncoding.h"
#include "spell/EditDistance.h"
#include "spell/SpellText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace quillet {

namespace {

bool isCapital(char c) {
    return windows1252Lower(c) != c;
}

bool isSmall(char c) {
    return windows1252Upper(c) != c;
}

// The set of bytes in a text, folded onto 64 bits. An edit changes at most two members of the
// set, so texts whose sets differ in more than twice the edits allowed need no closer look.
std::uint64_t byteSet(std::string_view text) {
    std::uint64_t set = 0;
    for (const char c : text)
        set |= std::uint64_t{1} << (static_cast<unsigned char>(c) & 63);
    return set;
}

// The entry, which is in capitals, in the letter case of the model word.
std::string inCaseOf(std::string_view model, std::string_view entry) {
    const auto first =
        std::ranges::find_if(model, [](char c) { return isCapital(c) || isSmall(c); });
    if (first == model.end() || std::ranges::none_of(model, isSmall))
        return std::string(entry);
    std::string word = lowerCased(std::string(entry));
    if (isCapital(*first)) {
        const auto initial = std::ranges::find_if(word, isSmall);
        if (initial != word.end())
            *initial = windows1252Upper(*initial);
    }
    return word;
}

} // namespace

std::vector<std::string> suggestWords(const Dictionary& dictionary, std::string_view word) {
    const std::string_view written = trimTrailingSpaces(word);
    const std::string key = upperCased(std::string(written), TextEncoding::Windows1252);
    const std::uint64_t keySet = byteSet(key);

    // The closest entries found so far by distance, each group in the list's order.
    std::array<std::vector<std::string_view>, kMostEdits + 1> closest;
    int limit = kMostEdits;
    EditDistance distance;
    dictionary.forEachEntry([&](std::string_view entry) {
        const auto length = static_cast<long>(entry.size());
        if (std::abs(length - static_cast<long>(key.size())) > limit ||
            std::popcount(byteSet(entry) ^ keySet) > 2 * limit || holdsControlCharacter(entry))
            return true;
        const int edits = distance.within(key, entry, limit);
        auto& group = closest[static_cast<size_t>(std::min(edits, kMostEdits))];
        if (edits > limit || std::ranges::find(group, entry) != group.end())
            return true;
        group.push_back(entry);
        // Once enough entries are this close, a later one needs to be closer still.
        size_t found = 0;
        for (int d = 0; d <= limit; ++d) {
            found += closest[static_cast<size_t>(d)].size();
            if (found >= kMostSuggestions) {
                limit = d - 1;
                break;
            }
        }
        return limit >= 0;
    });

    std::vector<std::string> suggestions;
    const std::string_view trailing = word.substr(written.size());
    for (const auto& group : closest)
        for (const std::string_view entry : group)
            if (suggestions.size() < kMostSuggestions)
                suggestions.push_back(inCaseOf(written, entry) + std::string(trailing));
    return suggestions;
}

} // namespace quillet
