#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

class Clipboard;
class MessageBox;
class TextControl;

// The editing commands on a document's text. Each takes the active text control, which may be
// null when no document window is open; then it does nothing. None of them keeps any state.

// Puts the selected text on the clipboard, an empty selection as an empty text.
void CopyText(TextControl* target, Clipboard& clipboard);
// Copies, then removes the selection. A clipboard that cannot be written keeps the text.
void CutText(TextControl* target, Clipboard& clipboard);
// Replaces the selection with the clipboard's text in the document's encoding; a clipboard
// without text removes the selection, one that cannot be read changes nothing. Text with a
// character the document's encoding cannot hold is refused with a message; when a way to write
// such text is given, it is asked instead: it gives the bytes to paste, or none, having told the
// user why.
using UnholdableText = std::function<std::optional<std::string>(std::u16string_view text)>;
void PasteText(TextControl* target, Clipboard& clipboard, MessageBox& messages,
               const UnholdableText& unholdable = {});
// Removes the selection, or the character at the caret: a CR LF line break, in UTF-8 text a
// UTF-8 sequence, as one character. Nothing at the end of the text.
void DeleteText(TextControl* target);
void SelectAllText(TextControl* target);

} // namespace quillet
