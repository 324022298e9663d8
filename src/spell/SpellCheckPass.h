#pragma once

#include "platform/TextEncoding.h"
#include "spell/AddToDictionary.h"
#include "spell/Dictionary.h"
#include "spell/Speller.h"
#include "spell/WordListSpeller.h"
#include "spell/WordScope.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quillet {

class TextControl;

// One check pass over the text of the active document window, word by word from its first
// character, stopping at each word the dictionary does not hold. The pass works through the
// control's selection: the word under check is selected, and between steps the caret stands
// where the next word begins. The control is looked up anew at every step, so the pass follows
// whatever window is active and survives the closing of the one it began in.
class SpellCheckPass {
public:
    enum class State {
        Idle,
        Searching,
        // A word is selected and waits for Ignore, Change or Add.
        Waiting,
        Done,
    };
    // The edit control of the active document window, or null when there is none.
    using ActiveText = std::function<TextControl*()>;
    using Scope = WordScope;

    // Bytes of the document a step reads at most, unless a single word is longer.
    static constexpr long kStepBytes = 64 * 1024;

    // A pass against the word list at the path, held in the dictionary.
    SpellCheckPass(Dictionary& dictionary, std::string dictionaryPath, ActiveText activeText);
    // The speller for the active document window, asked anew at every step.
    using CurrentSpeller = std::function<Speller&()>;
    SpellCheckPass(CurrentSpeller speller, ActiveText activeText);

    // Whether the word that begins at the position of the active text is checked at all.
    using CheckedAt = std::function<bool(long position)>;

    // Begins a pass at the first character; a pass still waiting on a word is ended first.
    // Without checked every word of the scope is checked.
    void start(Scope scope = Scope::AllWords, CheckedAt checked = {});
    // Checks words until one is not recognised, the text ends, or about stepBytes bytes have
    // been read.
    State step(long stepBytes = kStepBytes);
    // The pass ends before its next word; a word already waiting still waits for its decision.
    void stop();

    // Decisions on the waiting word; each lets the pass go on.
    void ignore();
    // Replaces the selection with the replacement and, when the pass checks all words as they
    // stand with their spaces, one space, provided the word's window is still the active one: text
    // of another window is never touched.
    void change(std::string_view replacement);
    // Adds the word, bytes in the document's encoding, to the dictionary and its file; not added
    // when the word list's character set cannot hold it, and then nothing is added.
    AddedWord add(std::string_view word);

    State state() const { return state_; }
    // The waiting word as it stands in the document.
    const std::string& word() const { return word_; }
    // The waiting word as it was looked up, which under TextOnly reads its character references.
    const std::string& spelling() const { return spelling_; }
    // The encoding of the waiting word's document.
    TextEncoding wordEncoding() const { return wordEncoding_; }

private:
    void resume();

    std::unique_ptr<WordListSpeller> wordList_;
    CurrentSpeller speller_;
    ActiveText activeText_;
    State state_ = State::Idle;
    Scope scope_ = Scope::AllWords;
    CheckedAt checked_;
    bool stopRequested_ = false;
    std::string word_;
    std::string spelling_;
    const TextControl* wordText_ = nullptr;
    TextEncoding wordEncoding_ = TextEncoding::Utf8;
    long nextStart_ = 0;
};

} // namespace quillet
