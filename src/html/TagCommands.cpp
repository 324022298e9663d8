/*
 * Runs the tag commands on a text control: each reads the selection, has a window of text around
 * it searched or the selection converted, then sets the new selection. When nothing is found or
 * converted, the control is left as it was.
 */
#include "html/TagCommands.h"

#include "html/CharacterReferences.h"
#include "html/TagMatch.h"
#include "platform/TextControl.h"

namespace quillet {

bool GoToMatchingTag(TextControl& text) {
    const long caret = text.selStart();
    const auto pair = tagPairAround(TextWindow::around(text, caret), caret);
    if (!pair)
        return false;
    // The caret is in one of the pair's two tags, so standing before the opening tag's end means
    // it is in that one.
    const bool onOpening = caret < pair->opening.end;
    text.setSelStart(onOpening ? pair->closing.start : pair->opening.start);
    return true;
}

bool SelectElement(TextControl& text) {
    const long start = text.selStart();
    const long end = start + text.selLength();
    const auto element = enclosingElement(TextWindow::around(text, start), start, end);
    if (!element)
        return false;
    text.setSelStart(element->opening.start);
    text.setSelLength(element->closing.end - element->opening.start);
    return true;
}

void ConvertToCharacterReferences(TextControl& text) {
    const std::string selected = text.selText();
    const std::string converted = withCharacterReferences(selected, text.encoding());
    if (converted == selected)
        return;
    // Read before the replacement, which moves the caret, so that the converted text can be
    // selected again.
    const long start = text.selStart();
    text.setSelText(converted);
    text.setSelStart(start);
    text.setSelLength(static_cast<long>(converted.size()));
}

} // namespace quillet
