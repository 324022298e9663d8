#pragma once

#include "html/TextWindow.h"

#include <optional>
#include <string>

namespace quillet {

// The name of the tag that holds the caret, and the name of its partner, before an edit.
struct TagNames {
    std::string name;
    long start = 0;
    long end = 0;
    long partnerStart = 0;
    long partnerEnd = 0;
};

// The names when the selection [start, end), or the caret when both are one, lies in a tag's
// name, the ends of the name included, and the tag has a partner.
std::optional<TagNames> tagNamesAt(const TextWindow& text, long start, long end);

// A replacement of bytes [start, end) of the text.
struct NameChange {
    long start = 0;
    long end = 0;
    std::string name;
};

// What the partner's name becomes after an edit that changed the text's length by delta and left
// the caret at caret, read from the text after the edit: the tag's new name, when the edit stayed
// inside the name and left it a whole name. None when the edit left the name, put into it a
// character that cannot be part of one, or left it as it was.
std::optional<NameChange> partnerRename(const TextWindow& after, const TagNames& before, long delta,
                                        long caret);

} // namespace quillet
