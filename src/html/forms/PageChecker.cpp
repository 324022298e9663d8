/*
 * Runs the checks of one document's text and decides which results may be shown. Each edit raises
 * generation_; start() hands the worker a copy of the text and remembers the number it had then,
 * and finish() shows the result only if the number is still the same. Requests come from
 * checkNow(), from the typing timer and from marks that lost their place, and all meet in start(),
 * which lets one check run at a time.
 */
#include "html/forms/PageChecker.h"

#include "html/PageCheck.h"
#include "html/forms/PageCheckMarks.h"
#include "html/forms/PageCheckWorker.h"
#include "platform/TextControl.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

namespace quillet {

namespace {

// How long the text stays as it is before checking while typing checks it.
constexpr int kTypingPauseMs = 1000;

} // namespace

PageChecker::PageChecker(DocumentView& window, DocumentHost& host)
    : QObject(&window), window_(window), host_(host),
      marks_(new PageCheckMarks(window.surface(), this)) {
    setObjectName(QStringLiteral("PageChecker"));
    whileTyping_.setSingleShot(true);
    whileTyping_.setInterval(kTypingPauseMs);
    connect(&whileTyping_, &QTimer::timeout, this, [this] {
        // A check asked for during the pause may already have shown this text's result; then there
        // is nothing left to do.
        if (window_.isHtml() && !(hasResult_ && shownGeneration_ == generation_))
            start();
    });
    // The shown result had places only on the text checked: the text as it is now is checked
    // as Check Page would, once the edit that took the places away is made.
    connect(marks_, &PageCheckMarks::lost, this, [this] {
        hasResult_ = false;
        wanted_ = true;
        emit stateChanged();
        QTimer::singleShot(0, this, &PageChecker::start);
    });
    connect(&window_, &DocumentView::textEdited, this, [this] {
        ++generation_;
        if (checkWhileTyping_)
            whileTyping_.start();
    });
    setCheckWhileTyping(switchedOn(host_.platform().settings, kCheckPagesWhileTyping));
}

void PageChecker::checkNow() {
    if (hasResult_ && shownGeneration_ == generation_ && !running_) {
        emit checked();
        return;
    }
    wanted_ = true;
    start();
}

void PageChecker::setCheckWhileTyping(bool on) {
    checkWhileTyping_ = on;
    if (!on)
        whileTyping_.stop();
}

void PageChecker::start() {
    if (running_) {
        again_ = true;
        return;
    }
    running_ = true;
    again_ = false;
    emit stateChanged();
    TextControl& text = window_.textControl();
    startPageCheck(text.text(), text.encoding(), *this,
                   [this, generation = generation_](PageCheck result) {
                       finish(std::move(result), generation);
                   });
}

void PageChecker::finish(PageCheck result, unsigned generation) {
    // Cleared first, because start() only notes the request while running_ is set.
    running_ = false;
    // If a check began at generation 4 and two edits came since, 6 is not 4 and the result is
    // dropped. A request still open starts a new check at 6; otherwise listeners just learn that
    // this one is over.
    if (generation != generation_) {
        if (again_ || wanted_)
            start();
        else
            emit stateChanged();
        return;
    }
    wanted_ = false;
    shownGeneration_ = generation;
    hasResult_ = true;
    rules_ = std::move(result.rules);
    marks_->show(std::move(result.messages), readIgnoredKinds(host_.platform().settings));
    emit checked();
}

void PageChecker::goTo(std::size_t index) {
    if (index >= marks_->messages().size())
        return;
    host_.activateDocument(window_);
    host_.frameWindow().activateWindow();
    window_.textControl().setSelStart(marks_->position(index));
    window_.setFocus();
}

void PageChecker::ignoreKinds(DocumentHost& host, const IgnoredKinds& ignored) {
    // The messages each window already holds are marked anew with the saved kinds, so no page has
    // to be checked again.
    saveIgnoredKinds(host.platform().settings, ignored);
    for (DocumentView* window : host.documentWindows())
        if (auto* checker = window->extension<PageChecker>())
            checker->marks().remark(ignored);
}

} // namespace quillet
