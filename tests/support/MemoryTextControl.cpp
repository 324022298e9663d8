/*
 * Edits a string in memory and undoes by exchanging whole snapshots of text and selection between
 * two stacks. Offsets from callers pass through clamp, which keeps the selection inside the text
 * so that substr and replace never start past its end. A selection edit that changes something
 * records the state before it, while setting the whole text drops both stacks.
 */
#include "support/MemoryTextControl.h"

#include <algorithm>

namespace quillet {

long MemoryTextControl::clamp(long offset) const {
    return std::clamp(offset, 0L, textLength());
}

void MemoryTextControl::setText(std::string_view text) {
    undo_.clear();
    redo_.clear();
    text_.assign(text);
    start_ = 0;
    length_ = 0;
    ++modifications_;
}

std::string MemoryTextControl::textRange(long start, long length) const {
    const long from = clamp(start);
    const long to = clamp(from + std::max(0L, length));
    return text_.substr(from, to - from);
}

void MemoryTextControl::setSelStart(long offset) {
    start_ = clamp(offset);
    length_ = 0;
}

void MemoryTextControl::setSelLength(long length) {
    // The end is clamped, not the length: in 10 bytes with the start at 7, a length of 5 gives 10
    // - 7 = 3.
    length_ = clamp(start_ + std::max(0L, length)) - start_;
}

std::string MemoryTextControl::selText() const {
    return text_.substr(start_, length_);
}

void MemoryTextControl::setSelText(std::string_view text) {
    const bool changes = length_ > 0 || !text.empty();
    if (changes)
        recordStep();
    text_.replace(start_, length_, text);
    start_ += static_cast<long>(text.size());
    length_ = 0;
    if (changes)
        ++modifications_;
}

void MemoryTextControl::recordStep() {
    redo_.clear();
    // Inside an open undo action only the first change stores a snapshot, so two replacements
    // there come back with one undo.
    if (openSteps_ > 0 && stepRecorded_)
        return;
    undo_.push_back({text_, start_, length_});
    stepRecorded_ = openSteps_ > 0;
}

void MemoryTextControl::restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    if (from.empty())
        return;
    to.push_back({text_, start_, length_});
    Snapshot step = std::move(from.back());
    from.pop_back();
    text_ = std::move(step.text);
    start_ = step.start;
    length_ = step.length;
    ++modifications_;
}

void MemoryTextControl::undo() {
    restore(undo_, redo_);
}

void MemoryTextControl::redo() {
    restore(redo_, undo_);
}

void MemoryTextControl::beginUndoAction() {
    if (openSteps_++ == 0)
        stepRecorded_ = false;
}

void MemoryTextControl::endUndoAction() {
    if (openSteps_ > 0)
        --openSteps_;
}

} // namespace quillet
