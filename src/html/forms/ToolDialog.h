#pragma once

#include "shell/forms/frmMDI.h"

#include <QWidget>

#include <string>

namespace quillet {

// What the HTML dialogs share: a fixed-size tool window of its design size, centred when it
// loads, above every other window while it is open, modeless, and deleted when it closes (by
// its buttons or its close box), so that each opening starts fresh.
class ToolDialog : public QWidget {
    Q_OBJECT
public:
    bool isUnloaded() const { return unloaded_; }

protected:
    ToolDialog(frmMDI& frame, const char* name, const QString& caption, int widthTwips,
               int heightTwips);

    frmMDI& frame() { return frame_; }
    // Replaces the selection of the active text control; with no document window open it says
    // so and returns false.
    bool insertIntoActiveDocument(const std::string& text);
    void unload() { close(); }

    void closeEvent(QCloseEvent* event) override;

private:
    frmMDI& frame_;
    bool unloaded_ = false;
};

// Brings the frame's one dialog of this kind to the front with its fields as they are, or loads
// a fresh one when none is open.
template <class Dialog> Dialog* showToolDialog(frmMDI& frame) {
    Dialog* dialog = nullptr;
    for (Dialog* loaded : frame.findChildren<Dialog*>(Qt::FindDirectChildrenOnly))
        if (!loaded->isUnloaded())
            dialog = loaded;
    if (!dialog)
        dialog = new Dialog(frame);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace quillet
