/*
 * Holds a text, its selection and its change counters in memory, clamping offsets to the text so
 * that substr and replace get a valid start.
 */
#include "platform/MemoryTextControl.h"

#include <algorithm>

namespace quillet {

long MemoryTextControl::clamp(long offset) const {
    return std::clamp(offset, 0L, textLength());
}

void MemoryTextControl::setText(std::string_view text) {
    text_.assign(text);
    start_ = 0;
    length_ = 0;
    ++modifications_;
    undoSteps_ = 0;
}

std::string MemoryTextControl::textRange(long start, long length) const {
    const long from = clamp(start);
    // In a text of 10 bytes, start 8 and length 5 give from 8 and to 10, so two bytes come back.
    const long to = clamp(from + std::max(0L, length));
    return text_.substr(from, to - from);
}

void MemoryTextControl::setSelStart(long offset) {
    start_ = clamp(offset);
    length_ = 0;
}

void MemoryTextControl::setSelLength(long length) {
    length_ = clamp(start_ + std::max(0L, length)) - start_;
}

std::string MemoryTextControl::selText() const {
    return text_.substr(start_, length_);
}

void MemoryTextControl::setSelText(std::string_view text) {
    // Worked out before length_ is reset; putting nothing in place of an empty selection counts as
    // no change.
    const bool changes = length_ > 0 || !text.empty();
    text_.replace(start_, length_, text);
    start_ += static_cast<long>(text.size());
    length_ = 0;
    if (changes)
        recordChange();
}

void MemoryTextControl::endUndoAction() {
    // Only the end that brings the depth back to 0 adds a step, so nested actions with several
    // changes undo as one, and an unmatched end does nothing.
    if (undoActionDepth_ > 0 && --undoActionDepth_ == 0 && changedInUndoAction_) {
        ++undoSteps_;
        changedInUndoAction_ = false;
    }
}

void MemoryTextControl::recordChange() {
    ++modifications_;
    if (undoActionDepth_ > 0)
        changedInUndoAction_ = true;
    else
        ++undoSteps_;
}

} // namespace quillet
