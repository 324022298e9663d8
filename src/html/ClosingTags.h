#pragma once

#include "html/Tags.h"
#include "html/TextWindow.h"

#include <optional>
#include <string>

namespace quillet {

// The closing tag to put after the caret once the ">" just before it has ended an opening tag, in
// the letter case of the name as typed. None for a void element, a self-closed tag, a comment,
// <!DOCTYPE>, a processing instruction, a ">" inside an attribute value or in the text of a
// script or style element, and none when a closing tag after the caret is left waiting for it.
std::optional<std::string> closingTagToInsert(const TextWindow& text, long caret);

// The closing tag that starts at the caret and repeats the one whose ">" has just ended before
// it, as typing out a closing tag before the one put in for it makes it.
std::optional<Tag> repeatedClosingTag(const TextWindow& text, long caret);

} // namespace quillet
