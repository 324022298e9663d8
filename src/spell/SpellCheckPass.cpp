/*
 * Walks the active edit control in steps, cutting its text into words and leaving the first wrong
 * one selected for the caller to decide on. While searching, the caret is the pass's record of its
 * place: step reads it on entry and moves it on when it runs out of bytes. On a wrong word step
 * stores nextStart_ and goes to Waiting, where further steps do nothing until ignore, change or
 * add calls resume. start must come first, since an idle pass does not step.
 */
#include "spell/SpellCheckPass.h"

#include "platform/TextControl.h"
#include "spell/MisspelledWords.h"

#include <algorithm>
#include <utility>

namespace quillet {

// The lambda reaches the word list through this, so the pass must stay at one address while in
// use.
SpellCheckPass::SpellCheckPass(Dictionary& dictionary, std::string dictionaryPath,
                               ActiveText activeText)
    : wordList_(std::make_unique<WordListSpeller>(dictionary, std::move(dictionaryPath))),
      speller_([this]() -> Speller& { return *wordList_; }), activeText_(std::move(activeText)) {}

SpellCheckPass::SpellCheckPass(CurrentSpeller speller, ActiveText activeText)
    : speller_(speller), activeText_(std::move(activeText)) {}

void SpellCheckPass::start(Scope scope, CheckedAt checked) {
    scope_ = scope;
    checked_ = std::move(checked);
    stopRequested_ = false;
    word_.clear();
    if (TextControl* text = activeText_())
        text->setSelStart(0);
    state_ = State::Searching;
}

void SpellCheckPass::stop() {
    stopRequested_ = true;
}

SpellCheckPass::State SpellCheckPass::step(long stepBytes) {
    if (state_ != State::Searching)
        return state_;
    TextControl* text = activeText_();
    if (!text || stopRequested_)
        return state_ = State::Done;

    const Speller& speller = speller_();
    const long length = text->textLength();
    const long caret = text->selStart();
    // Counted from the caret, not from the earlier scan start, so a long tag before the caret does
    // not use up the step.
    const long stepEnd = caret + stepBytes;
    // What lies inside a tag is told only from the tag's start, which may lie before the caret.
    long position = scope_ == Scope::TextOnly ? pageScanStart(*text, caret) : caret;
    PagePlace place;
    std::string block;
    long blockStart = position;
    long blockBytes = kStepBytes;
    while (position < length && position < stepEnd) {
        const auto offset = static_cast<size_t>(position - blockStart);
        const std::string_view rest =
            offset < block.size() ? std::string_view(block).substr(offset) : std::string_view();
        const bool reachesEnd = blockStart + static_cast<long>(block.size()) >= length;
        const auto piece = measureWordIn(scope_, rest, reachesEnd, text->encoding(), place);
        if (!piece) {
            // The word runs past what was read: read again from its start, twice as much.
            blockBytes = std::max(blockBytes, 2 * static_cast<long>(rest.size()));
            // blockBytes is 65536 after an empty rest, as on the first turn, and 131072 when a
            // rest of 65536 bytes was still too short.
            block = text->textRange(position, blockBytes);
            blockStart = position;
            continue;
        }
        const WordExtent& word = piece->extent;
        const std::string_view selected = rest.substr(0, static_cast<size_t>(word.length));
        // Words before the caret are measured only to learn the place within a tag. checked_ is
        // asked last, so only about misspelled words.
        if (position >= caret && isMisspelled(scope_, selected, speller, text->encoding()) &&
            (!checked_ || checked_(position))) {
            text->setSelStart(position);
            text->setSelLength(word.length);
            word_.assign(selected);
            spelling_ = lookedUpWord(scope_, selected, text->encoding());
            wordText_ = text;
            wordEncoding_ = text->encoding();
            nextStart_ = position + word.next;
            return state_ = State::Waiting;
        }
        position += word.next;
        place = piece->after;
    }
    text->setSelStart(position);
    return position < length ? state_ : state_ = State::Done;
}

void SpellCheckPass::resume() {
    if (TextControl* text = activeText_())
        text->setSelStart(nextStart_);
    state_ = State::Searching;
}

void SpellCheckPass::ignore() {
    if (state_ == State::Waiting)
        resume();
}

void SpellCheckPass::change(std::string_view replacement) {
    if (state_ != State::Waiting)
        return;
    TextControl* text = activeText_();
    if (text && text == wordText_) {
        // Both are read before setSelText changes the selection. With 4 bytes selected at 100 and
        // nextStart_ at 104, 6 new bytes move nextStart_ to 106; a selection that ends beyond
        // nextStart_ leaves it alone.
        const long start = text->selStart();
        const long replaced = text->selLength();
        const std::string fresh = std::string(replacement) + (scope_ == Scope::AllWords ? " " : "");
        text->setSelText(fresh);
        // The following text has moved by the difference in length.
        if (start + replaced <= nextStart_)
            nextStart_ += static_cast<long>(fresh.size()) - replaced;
    }
    resume();
}

AddedWord SpellCheckPass::add(std::string_view word) {
    if (state_ != State::Waiting)
        return {};
    const AddedWord added = speller_().add(word, wordEncoding_);
    resume();
    return added;
}

} // namespace quillet
