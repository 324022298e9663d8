#include "edit/ClipboardCommands.h"

#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/TextControl.h"
#include "platform/Utf8.h"

namespace quillet {

namespace {

// The longest character Delete removes at once: a four-byte UTF-8 sequence.
constexpr long kLongestCharacter = 4;

// Removes the selection; an empty one is left alone, so the text sees no change at all.
void removeSelection(TextControl& target) {
    if (target.selLength() > 0)
        target.setSelText("");
}

} // namespace

void CopyText(TextControl* target, Clipboard& clipboard) {
    if (target)
        clipboard.setText({target->selText(), target->encoding()});
}

void CutText(TextControl* target, Clipboard& clipboard) {
    if (target && clipboard.setText({target->selText(), target->encoding()}))
        removeSelection(*target);
}

void PasteText(TextControl* target, Clipboard& clipboard, MessageBox& messages,
               const UnholdableText& unholdable) {
    if (!target)
        return;
    const auto text = clipboard.text();
    if (!text)
        return;
    auto inDocument = convertText(text->bytes, text->encoding, target->encoding());
    if (!inDocument && unholdable) {
        inDocument = unholdable(decodeText(text->bytes, text->encoding));
        if (!inDocument)
            return;
    }
    if (!inDocument)
        messages.inform(cannotHoldMessage(target->encoding()));
    else if (inDocument->empty())
        removeSelection(*target);
    else
        target->setSelText(*inDocument);
}

void DeleteText(TextControl* target) {
    if (!target || target->selStart() == target->textLength())
        return;
    if (target->selLength() == 0) {
        const std::string ahead = target->textRange(target->selStart(), kLongestCharacter);
        // A CR goes together with its LF only; a lone CR is one character like any other.
        const bool utf8 = target->encoding() == TextEncoding::Utf8;
        target->setSelLength(ahead.starts_with("\r\n") ? 2 : utf8 ? utf8SequenceLength(ahead) : 1);
    }
    target->setSelText("");
}

void SelectAllText(TextControl* target) {
    if (!target)
        return;
    target->setSelStart(0);
    target->setSelLength(target->textLength());
}

} // namespace quillet
