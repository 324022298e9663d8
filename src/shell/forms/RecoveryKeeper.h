#pragma once

#include "platform/Result.h"
#include "shell/RecoverySchedule.h"
#include "shell/RecoveryStore.h"

#include <QObject>

class QTimer;

namespace quillet {

class DocumentHost;
class DocumentView;

// Keeps the unsaved text of the document windows in recovery files, written soon after the
// typing pauses and a few seconds after the first unkept edit at the latest, removed when a
// window is saved or closed and when the program ends normally; and offers at start-up the text
// that a program which did not end normally left behind. It follows every document window the
// host opens from its making on.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // The files live in folder, the per-user state folder's "recovery".
    RecoveryKeeper(DocumentHost& host, const std::string& folder, QObject* parent);

    // Other delays than the usual ones; the writes already due keep theirs.
    void setSchedule(RecoverySchedule schedule) { schedule_ = schedule; }
    // Asks whether to restore what a program that did not end normally left; Yes opens each
    // text as a changed window with its caption and path. An old file goes only once the text
    // is in a file of this program, and a signal while the question waits leaves every one.
    void offerRestore();
    // The normal end: every recovery file of this program goes.
    void endNormally();
    // The desktop ends the program: the text of every changed window is written now and stays
    // for the next start to offer, whatever happens to the windows from here on. The result is
    // the first write that failed.
    Result<> keepForNextStart();

    // Writes the text of every changed window now, and removes the files of the others; the
    // result is the first write that failed.
    Result<> writeNow();

private:
    void watch(DocumentView& window);
    Result<> keep(DocumentView& window);
    // The timer's write: a failure is told once, until a write works again.
    void writeAndTellFailure();
    void tellFailure(const Result<>& written);
    // The slot's window was saved or closed: its text needs no keeping.
    void forget(int slot);

    DocumentHost& host_;
    RecoveryStore store_;
    RecoverySchedule schedule_;
    QTimer* timer_;
    bool failureTold_ = false;
    // Ended one way or the other: the files stay as they are now.
    bool over_ = false;
};

} // namespace quillet
