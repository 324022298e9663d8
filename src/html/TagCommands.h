#pragma once

namespace quillet {

class TextControl;

// With the caret in a tag, moves it to the start of the tag's partner; false when there is none.
bool GoToMatchingTag(TextControl& text);
// Selects the smallest element around the selection, from its opening tag to the end of its
// closing tag; again, the element around that one. False when there is none.
bool SelectElement(TextControl& text);
// Writes the selection's characters beyond ASCII as character references.
void ConvertToCharacterReferences(TextControl& text);

} // namespace quillet
