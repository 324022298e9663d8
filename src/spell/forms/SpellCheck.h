#pragma once

#include "shell/forms/ToolWindow.h"
#include "spell/SpellCheckPass.h"

#include <QStringList>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quillet {

class DocumentHost;
class SpellService;
class SuggestionList;

// The Spell Checker: a small tool window that runs check passes over the active document window
// with the program's spelling. It is made hidden at start-up, shows "Loading Dictionary..."
// until the word list is in memory, and lives until the program ends; its close box does
// nothing, Exit hides it, the program's end closes it.
class SpellCheck : public ToolWindow {
    Q_OBJECT
public:
    SpellCheck(DocumentHost& host, SpellService& spelling);

    // The Tools menu's Spell Check: just above the frame (centred when the frame is near the
    // top of the screen), in front of every window, with its state as it was left.
    void SpellMenu();

    SpellService& spelling() const { return spelling_; }

protected:
    bool mayClose() override { return programEnding(); }

private:
    void wordListLoaded();
    void passStep();
    // Whether the pass checks the word at the position of the active window: in a stylesheet or
    // a script only those of comments and strings.
    bool inCheckedCode(long position);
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
    void resumeWaitingPass();
    // The dialog grows by a list beside its designed controls while it offers suggestions.
    void showSuggestions(bool shown);

    void cmdStart_Click();
    void cmdIgnore_Click();
    void cmdChange_Click();
    void cmdAdd_Click();
    void cmdExit_Click();

    DocumentHost& host_;
    SpellService& spelling_;
    QWidget& frame_;
    // A pass reached a word before the spelling was ready, and goes on when it is.
    bool passWaits_ = false;
    SpellCheckPass pass_;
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
