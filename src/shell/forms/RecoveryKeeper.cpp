/*
 * Writes changed texts to recovery files, one per window slot, and offers them again at the next
 * start. An edit in a watched window restarts the one timer, whose timeout runs writeNow for all
 * windows together. Either ending sets over_, which is not cleared again; from then on forget and
 * writeNow leave the files alone, so windows that close during the shutdown cannot remove what was
 * kept.
 */
#include "shell/forms/RecoveryKeeper.h"

#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/frmNotePad.h"

#include <QTimer>

namespace quillet {

RecoveryKeeper::RecoveryKeeper(DocumentHost& host, const std::string& folder, QObject* parent)
    : QObject(parent), host_(host), store_(folder), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(kDelayMs);
    connect(timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
}

void RecoveryKeeper::watch(frmNotePad& window) {
    // Starting a running timer begins its interval anew: edits at 0 and 4 seconds lead to one
    // write at 14.
    connect(&window, &frmNotePad::textEdited, timer_, qOverload<>(&QTimer::start));
    // Copied now, so that the handlers need not ask a window that is going away.
    const int slot = window.slot();
    connect(&window, &frmNotePad::saved, this, [this, slot] { forget(slot); });
    connect(&window, &frmNotePad::unloaded, this, [this, slot] { forget(slot); });
}

void RecoveryKeeper::forget(int slot) {
    if (!over_)
        store_.remove(slot);
}

void RecoveryKeeper::writeNow() {
    if (over_)
        return;
    for (frmNotePad* window : host_.documentWindows()) {
        if (!window->isChanged()) {
            store_.remove(window->slot());
            continue;
        }
        // A failed write leaves the older recovery file; typing goes on either way.
        store_.write(window->slot(),
                     {window->caption(), window->isUntitled() ? "" : window->filePath(),
                      window->textControl().text()});
    }
}

void RecoveryKeeper::offerRestore() {
    const std::vector<RecoveredText> texts = store_.leftOver();
    if (texts.empty())
        return;
    const std::string question = "Quillet was not closed properly. Restore the unsaved text of " +
                                 std::to_string(texts.size()) +
                                 (texts.size() == 1 ? " window?" : " windows?");
    const bool restore = host_.platform().messageBox.confirm(question);
    // The texts are already in memory, so the old files can go whatever the answer was.
    store_.discardLeftOver();
    if (!restore)
        return;
    // The empty window of the start gives way to the restored ones.
    for (frmNotePad* window : host_.documentWindows())
        if (window->caption() == "Untitled" && !window->isChanged() &&
            window->textControl().text().empty())
            window->closeWindow();
    for (const RecoveredText& text : texts) {
        // Marked as changed, or writeNow below would remove the slot's file instead of writing it.
        host_.openDocumentWindow(text.caption, text.filePath, text.text).setChanged(true);
    }
    host_.showDocumentButtons(true, true);
    writeNow();
}

void RecoveryKeeper::endNormally() {
    timer_->stop();
    // Skipped after keepForNextStart, so the files kept there survive.
    if (!over_)
        store_.removeAll();
    over_ = true;
}

void RecoveryKeeper::keepForNextStart() {
    timer_->stop();
    if (over_)
        return;
    // Must come before over_ is set, since writeNow does nothing afterwards.
    writeNow();
    over_ = true;
}

} // namespace quillet
