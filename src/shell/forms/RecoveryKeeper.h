#pragma once

#include "shell/RecoveryStore.h"

#include <QObject>

class QTimer;

namespace quillet {

class DocumentHost;
class frmNotePad;

// Keeps the unsaved text of the document windows in recovery files, written a while after the
// last edit, removed when a window is saved or closed and when the program ends normally; and
// offers at start-up the text that a program which did not end normally left behind.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // The files live in folder, the per-user state folder's "recovery".
    RecoveryKeeper(DocumentHost& host, const std::string& folder, QObject* parent);

    // How long after the last edit the texts are written.
    static constexpr int kDelayMs = 10000;

    void watch(frmNotePad& window);
    // Asks whether to restore what a program that did not end normally left; Yes opens each
    // text as a changed window with its caption and path.
    void offerRestore();
    // The normal end: every recovery file of this program goes.
    void endNormally();
    // The desktop ends the program: the text of every changed window is written now and stays
    // for the next start to offer, whatever happens to the windows from here on.
    void keepForNextStart();

    // Writes the text of every changed window now, and removes the files of the others.
    void writeNow();

private:
    // The slot's window was saved or closed: its text needs no keeping.
    void forget(int slot);

    DocumentHost& host_;
    RecoveryStore store_;
    QTimer* timer_;
    // Ended one way or the other: the files stay as they are now.
    bool over_ = false;
};

} // namespace quillet
