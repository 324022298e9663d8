/*
 * Writes the text of changed document windows to a recovery store and offers leftovers at the next
 * start. An edit starts the timer with the delay the schedule gives, the timer leads to writeNow,
 * and saving or unloading a window removes the file of its slot. Both ways of ending set over_,
 * after which the store is left alone, whatever signals still arrive.
 */
#include "shell/forms/RecoveryKeeper.h"

#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/TextControl.h"
#include "shell/forms/DocumentEvents.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QTimer>

namespace quillet {

RecoveryKeeper::RecoveryKeeper(DocumentHost& host, const std::string& folder, QObject* parent)
    : QObject(parent), host_(host), store_(folder), timer_(new QTimer(this)) {
    // One write for each start: the next edit starts the timer again, and an edit before it fires
    // replaces the delay still running.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &RecoveryKeeper::writeAndTellFailure);
    connect(&host_.documentEvents(), &DocumentEvents::viewOpened, this,
            [this](DocumentView* window) { watch(*window); });
}

void RecoveryKeeper::watch(DocumentView& window) {
    connect(&window, &DocumentView::textEdited, this,
            [this] { timer_->start(schedule_.edited(RecoverySchedule::Clock::now())); });
    // The slot number is copied into the handlers, so that they need nothing from a window that is
    // unloading.
    const int slot = window.slot();
    connect(&window, &DocumentView::saved, this, [this, slot] { forget(slot); });
    connect(&window, &DocumentView::unloaded, this, [this, slot] { forget(slot); });
}

// Windows may still close after keepForNextStart, and their files must survive that.
void RecoveryKeeper::forget(int slot) {
    if (!over_)
        store_.remove(slot);
}

Result<> RecoveryKeeper::keep(DocumentView& window) {
    return store_.write(window.slot(),
                        {window.caption(), window.isUntitled() ? "" : window.filePath(),
                         window.textControl().text()});
}

Result<> RecoveryKeeper::writeNow() {
    if (over_)
        return {};
    // This write covers every edit so far, so the one still due is dropped and the schedule starts
    // afresh. A failed write is not tried again by the timer until another edit starts it.
    timer_->stop();
    schedule_.written();
    // Starts as a success and takes the first failure only; later ones do not replace it.
    Result<> first;
    for (DocumentView* window : host_.documentWindows()) {
        if (!window->isChanged()) {
            store_.remove(window->slot());
            continue;
        }
        // A failed write leaves the older recovery file; the other windows are kept all the same.
        if (const Result<> written = keep(*window); !written && first)
            first = written;
    }
    return first;
}

void RecoveryKeeper::writeAndTellFailure() {
    tellFailure(writeNow());
}

// Set before the box shows: the timer may fire again while it waits.
void RecoveryKeeper::tellFailure(const Result<>& written) {
    // A success makes the next failure worth telling again.
    if (written) {
        failureTold_ = false;
        return;
    }
    if (failureTold_)
        return;
    failureTold_ = true;
    host_.platform().messageBox.warn(cannotKeepMessage(written.error()));
}

void RecoveryKeeper::offerRestore() {
    if (over_)
        return;
    const std::vector<LeftOverText> texts = store_.leftOver();
    if (texts.empty())
        return;
    const std::string question = "Quillet was not closed properly. Restore the unsaved text of " +
                                 std::to_string(texts.size()) +
                                 (texts.size() == 1 ? " window?" : " windows?");
    const bool restore = host_.platform().messageBox.confirm(question);
    // The program may have ended its recovery while the question was waiting, so the answer no
    // longer counts.
    if (over_)
        return;
    if (!restore) {
        for (const LeftOverText& left : texts)
            store_.discard(left);
        return;
    }
    // The empty window of the start gives way to the restored ones.
    for (DocumentView* window : host_.documentWindows())
        if (window->caption() == "Untitled" && !window->isChanged() &&
            window->textControl().text().empty())
            window->closeWindow();
    Result<> first;
    for (const LeftOverText& left : texts) {
        DocumentView& window =
            host_.openDocumentWindow(left.text.caption, left.text.filePath, left.text.text);
        // Without this mark the next writeNow would take the window for unchanged and remove its
        // recovery file.
        window.setChanged(true);
        // Written at once and not left to the timer, because the old file may be discarded only
        // when the new one exists.
        const Result<> kept = keep(window);
        if (kept)
            store_.discard(left);
        else if (first)
            first = kept;
    }
    host_.showDocumentButtons(true, true);
    tellFailure(first);
}

void RecoveryKeeper::endNormally() {
    timer_->stop();
    // After keepForNextStart this removes nothing, so the texts kept for the next start outlast a
    // normal end that follows.
    if (!over_)
        store_.removeAll();
    over_ = true;
}

Result<> RecoveryKeeper::keepForNextStart() {
    timer_->stop();
    if (over_)
        return {};
    // Must come before over_ is set, since writeNow does nothing once it is.
    const Result<> written = writeNow();
    over_ = true;
    return written;
}

} // namespace quillet
