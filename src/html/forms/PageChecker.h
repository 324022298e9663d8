#pragma once

#include "html/PageCheckSettings.h"

#include <QObject>
#include <QTimer>

#include <string>

namespace quillet {

class DocumentHost;
class DocumentView;
class PageCheckMarks;
struct PageCheck;

// The page checks of one document window: a check runs on a copy of the text in a worker, one
// at a time, and its result is shown only if the text is still the one checked. Checking while
// typing starts one a moment after the last edit of an HTML document. Every document window has
// one; a check's result that arrives once the window has closed is dropped with the checker.
class PageChecker : public QObject {
    Q_OBJECT
public:
    // Checks while typing as the settings store says.
    PageChecker(DocumentView& window, DocumentHost& host);

    // Checks the text as it stands; if it changes before the check is over, checks it again.
    void checkNow();
    void setCheckWhileTyping(bool on);

    bool isChecking() const { return running_; }
    // Whether a check's messages are shown, and by which rules that check went.
    bool hasResult() const { return hasResult_; }
    const std::string& rules() const { return rules_; }
    PageCheckMarks& marks() { return *marks_; }
    DocumentView& window() { return window_; }

    // Makes the window the active one, with the caret on the message's spot.
    void goTo(std::size_t index);
    // Keeps the kinds as the ignored ones, and every window's marks follow.
    static void ignoreKinds(DocumentHost& host, const IgnoredKinds& ignored);

signals:
    // A check began, or ended without a result to show.
    void stateChanged();
    // A check's result is shown.
    void checked();

private:
    void start();
    void finish(PageCheck result, unsigned generation);

    DocumentView& window_;
    DocumentHost& host_;
    PageCheckMarks* marks_;
    QTimer whileTyping_;
    bool checkWhileTyping_ = false;
    // Counts the changes of the text, so that a result can tell whether it is still true.
    unsigned generation_ = 0;
    unsigned shownGeneration_ = 0;
    bool running_ = false;
    // Another check was asked for while one ran.
    bool again_ = false;
    // Check Page waits for the result of the text as it is, however often it changes.
    bool wanted_ = false;
    bool hasResult_ = false;
    std::string rules_;
};

} // namespace quillet
