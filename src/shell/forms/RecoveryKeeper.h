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

    // Writes the text of every changed window now, and removes the files of the others.
    void writeNow();

private:
    DocumentHost& host_;
    RecoveryStore store_;
    QTimer* timer_;
};

} // namespace quillet
