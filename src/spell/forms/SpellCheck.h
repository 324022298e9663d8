#pragma once

#include "shell/forms/ToolWindow.h"
#include "spell/Dictionary.h"
#include "spell/LoadDictionary.h"
#include "spell/SpellCheckPass.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quillet {

class DocumentHost;
class SuggestionList;

// The Spell Checker: a small tool window that owns the dictionary and runs check passes over
// the active document window. It is made hidden at start-up, loads the word list, and lives
// until the program ends; its close box does nothing, Exit hides it, the program's end closes it.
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

protected:
    bool mayClose() override { return programEnding(); }

private:
    void loadStep();
    void passStep();
    void showWaitingWord();
    // The dictionary's closest words to the waiting word, as the word box shows characters.
    QStringList suggestions() const;
    void endPass();
    // Lets the pass go on after a decision.
    void resumePass();
    // The word box's text in the document's encoding; nullopt, after saying so, when the
    // document cannot hold one of its characters.
    std::optional<std::string> wordBoxText() const;
    void setTopmost(bool topmost);
    // The dialog grows by a row below its designed controls while it offers suggestions.
    void showSuggestionRow(bool shown);

    void cmdStart_Click();
    void cmdIgnore_Click();
    void cmdChange_Click();
    void cmdAdd_Click();
    void cmdExit_Click();

    DocumentHost& host_;
    QWidget& frame_;
    // A word list that cannot be written is reported once, not at every Add.
    bool toldWordListUnwritable_ = false;
    Dictionary dictionary_;
    std::unique_ptr<LoadDictionary> load_;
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
