/*
 * Carries an edit of one tag's name over to its partner. The names and places must be taken before
 * the edit, since the partner is found by its old name; the replacement is then worked out from
 * the text after it.
 */
#include "html/TagRename.h"

#include "html/TagMatch.h"

#include <cctype>

namespace quillet {

std::optional<TagNames> tagNamesAt(const TextWindow& text, long start, long end) {
    const auto tag = tagAround(text, start > 0 ? start - 1 : start);
    if (!tag || start < tag->nameStart || end > tag->nameEnd)
        return std::nullopt;
    const auto partner = matchingTag(text, *tag);
    if (!partner)
        return std::nullopt;
    return TagNames{tag->name, tag->nameStart, tag->nameEnd, partner->nameStart, partner->nameEnd};
}

std::optional<NameChange> partnerRename(const TextWindow& after, const TagNames& before, long delta,
                                        long caret) {
    const long end = before.end + delta;
    if (end <= before.start || caret < before.start || caret > end ||
        !std::isalpha(static_cast<unsigned char>(after.at(before.start))) ||
        isNameCharacter(after.at(end)))
        return std::nullopt;
    for (long at = before.start; at < end; ++at)
        if (!isNameCharacter(after.at(at)))
            return std::nullopt;
    std::string name(after.slice(before.start, end));
    if (name == before.name)
        return std::nullopt;
    // Only a partner further on moves with the edit: with names at 1 to 2 and 6 to 7, one letter
    // typed in the first puts the second at 7 to 8.
    const long shift = before.partnerStart > before.start ? delta : 0;
    return NameChange{before.partnerStart + shift, before.partnerEnd + shift, std::move(name)};
}

} // namespace quillet
