#pragma once

#include "html/Tags.h"

#include <optional>

namespace quillet {

// An element's opening and closing tag, in the order of the text.
struct ElementTags {
    Tag opening;
    Tag closing;
};

// The other tag of the tag's element: the closing tag an opening one waits for, or the opening
// tag a closing one ends. Nullopt when the markup in the window does not balance so as to give
// one, or when the tag stands in a comment or a script.
std::optional<Tag> matchingTag(const TextWindow& text, const Tag& tag);

// The tag that holds the position and its partner.
std::optional<ElementTags> tagPairAround(const TextWindow& text, long position);

// The opening tag of the innermost element that is open at the position: not closed before it.
std::optional<Tag> innermostOpenElement(const TextWindow& text, long position);

// The smallest element that holds [start, end) and is larger than it; with the caret in a tag,
// that tag's element.
std::optional<ElementTags> enclosingElement(const TextWindow& text, long start, long end);

} // namespace quillet
