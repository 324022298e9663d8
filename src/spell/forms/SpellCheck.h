#pragma once

#include "shell/forms/ToolWindow.h"
#include "spell/ActiveSpeller.h"
#include "spell/Dictionary.h"
#include "spell/HunspellDictionaries.h"
#include "spell/LoadDictionary.h"
#include "spell/SpellCheckPass.h"
#include "spell/SpellerLoader.h"
#include "spell/WordListSpeller.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quillet {

class DocumentHost;
class SuggestionList;
class frmNotePad;

// The Spell Checker: a small tool window that owns the dictionary and the speller in use, and
// runs check passes over the active document window. It is made hidden at start-up, loads the word
// list, and lives until the program ends; its close box does nothing, Exit hides it, the program's
// end closes it.
class SpellCheck : public ToolWindow {
    Q_OBJECT
public:
    explicit SpellCheck(DocumentHost& host);
    ~SpellCheck() override;

    // The Tools menu's Spell Check: just above the frame (centred when the frame is near the
    // top of the screen), in front of every window, with its state as it was left.
    void SpellMenu();

    const Dictionary& dictionary() const { return dictionary_; }
    bool loaded() const { return !load_; }

    // The speller for the window's text: the page's own language's dictionary when pages choose
    // theirs and one is installed, else the one in use.
    Speller& spellerFor(frmNotePad* window);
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
    // Add to Dictionary from elsewhere than the dialog: the same word list and messages.
    void addWord(Speller& speller, std::string_view word, TextEncoding encoding);
    void ignoreAll(std::string_view word, TextEncoding encoding);
    // An option of spelling was turned over: the underlines are done again.
    void optionsChanged();

signals:
    // What counts as a right word has changed: the dictionary ended loading, another was chosen,
    // or a word was added or ignored.
    void spellingChanged();

protected:
    bool mayClose() override { return programEnding(); }

private:
    void loadStep();
    void passStep();
    void showWaitingWord();
    // The dictionary's closest words to the waiting word, as the word box shows characters.
    QStringList suggestions();
    void endPass();
    // Lets the pass go on after a decision.
    void resumePass();
    // The word box's text in the document's encoding, or unchanged while the box still shows the
    // waiting word; nullopt, after saying so, when the document cannot hold one of its characters.
    std::optional<std::string> wordBoxText(const std::string& unchanged) const;
    void setTopmost(bool topmost);
    void tellAdded(const AddedWord& added);
    // Appends the lines that wait for the lock of their list, and says once when it stays held.
    void appendWaitingLines();
    std::string personalWordsPath(const std::string& name) const;
    // Starts putting the language in use, keeping the choice once it is; says why when its
    // dictionary is not installed.
    void useLanguage(const std::string& name, bool keep);
    void languageLoaded();
    void resumeWaitingPass();
    // The dialog grows by a list beside its designed controls while it offers suggestions.
    void showSuggestions(bool shown);

    void cmdStart_Click();
    void cmdIgnore_Click();
    void cmdChange_Click();
    void cmdAdd_Click();
    void cmdExit_Click();

    DocumentHost& host_;
    QWidget& frame_;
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
    std::unique_ptr<LoadDictionary> load_;
    WordListSpeller wordList_;
    // Before the speller, which gives its dictionaries back to it as it is destroyed.
    SpellerLoader loader_;
    ActiveSpeller speller_;
    std::string language_;
    struct LanguageLoad {
        std::uint64_t ticket;
        std::string name;
        bool keep;
    };
    // The newest choice of a dictionary, while it loads.
    std::optional<LanguageLoad> languageLoad_;
    // A pass reached a word while a dictionary loaded, and goes on when it is ready.
    bool passWaitsForLanguage_ = false;
    SpellCheckPass pass_;
    QTimer* loadTimer_;
    QTimer* passTimer_;
    QString shownWord_;
    QLabel* Label1;
    QLineEdit* Text1;
    SuggestionList* suggestionList_;
    QPushButton* cmdAdd;
    QPushButton* cmdChange;
    QPushButton* cmdIgnore;
    QPushButton* cmdStart;
    QPushButton* cmdExit;
};

} // namespace quillet
