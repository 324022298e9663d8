#pragma once

#include "spell/ActiveSpeller.h"
#include "spell/AddToDictionary.h"
#include "spell/Dictionary.h"
#include "spell/HunspellDictionaries.h"
#include "spell/SpellerLoader.h"
#include "spell/WordListLoader.h"
#include "spell/WordListSpeller.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace quillet {

class DocumentHost;
class DocumentView;

// The program's spelling: the word list in memory, the speller in use (the word list or a chosen
// hunspell dictionary), the words ignored everywhere and the added words' lines that wait for
// the list's lock. The Spell Checker, the underlines, the right-click entries and the Language
// menu are views of it. The word list loads off the window's thread, the hunspell dictionaries
// on one of their own; the speller is for the window's thread alone, and only once loaded.
class SpellService : public QObject {
    Q_OBJECT
public:
    SpellService(DocumentHost& host, QObject* parent);
    ~SpellService() override;

    // Starts loading the word list, as soon as the program's paths are known.
    void loadWordList();
    // The start's step for spelling: a list that cannot be read is said, once, and the kept
    // dictionary starts loading beside the list.
    void startUp();
    // Whether the word list is in memory.
    bool loaded() const { return loaded_; }
    // Whether a pass may take its next word: the list is in memory and no chosen dictionary is
    // on its way.
    bool ready() const { return loaded_ && !languageLoad_; }
    const Dictionary& dictionary() const { return dictionary_; }

    // The speller for the window's text: the page's own language's dictionary when pages choose
    // theirs and one is installed, else the one in use. Only once loaded.
    Speller& spellerFor(DocumentView* window);
    // The installed hunspell dictionaries, looked for anew.
    std::vector<HunspellDictionary> installedDictionaries() const;
    // The dictionary's name, or "" for the word list.
    const std::string& language() const { return language_; }
    // Uses the hunspell dictionary of that name, or the word list for "", and keeps the choice.
    // A dictionary is loaded in the background, the speller in use staying until it is ready; one
    // that cannot be used is reported, and the speller in use stays.
    void chooseLanguage(const std::string& name);
    // Whether a chosen dictionary is still being loaded.
    bool languageLoading() const { return languageLoad_.has_value(); }
    // Add to Dictionary and Ignore All, from the dialog or elsewhere: the same lists and messages.
    void addWord(Speller& speller, std::string_view word, TextEncoding encoding);
    // A word was added through a speller: tells what became of it when it was not fully kept.
    void wordAdded(const AddedWord& added);
    void ignoreAll(std::string_view word, TextEncoding encoding);
    // An option of spelling was turned over: the underlines are done again.
    void optionsChanged();

signals:
    // The word list is in memory.
    void wordListLoaded();
    // A pass may go on: the word list or a chosen dictionary has ended loading.
    void becameReady();
    // What counts as a right word has changed: the word list ended loading, another dictionary
    // was chosen, a word was added or ignored, or an option turned over.
    void spellingChanged();

private:
    void wordListArrived();
    void tellAdded(const AddedWord& added);
    // Appends the lines that wait for the lock of their list, and says once when it stays held.
    void appendWaitingLines();
    std::string personalWordsPath(const std::string& name) const;
    // Starts putting the language in use, keeping the choice once it is; says why when its
    // dictionary is not installed.
    void useLanguage(const std::string& name, bool keep);
    void languageLoaded();

    DocumentHost& host_;
    // A word list that cannot be written is reported once, not at every Add.
    bool toldWordListUnwritable_ = false;
    // Added words' lines whose list another program holds locked, in the order of their adding.
    std::vector<WaitingLine> waitingLines_;
    QTimer* appendTimer_;
    int lockedTries_ = 0;
    bool toldListLocked_ = false;
    // Options > Follow Page Language, read when it is turned over.
    bool followPageLanguage_ = false;
    Dictionary dictionary_;
    // Made with the load, once the program's paths are known.
    std::unique_ptr<WordListSpeller> wordList_;
    std::unique_ptr<WordListLoader> wordListLoad_;
    bool loaded_ = false;
    // Before the speller, which gives its dictionaries back to it as it is destroyed.
    SpellerLoader loader_;
    std::unique_ptr<ActiveSpeller> speller_;
    std::string language_;
    struct LanguageLoad {
        std::uint64_t ticket;
        std::string name;
        bool keep;
    };
    // The newest choice of a dictionary, while it loads.
    std::optional<LanguageLoad> languageLoad_;
};

} // namespace quillet
