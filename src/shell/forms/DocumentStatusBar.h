#pragma once

#include "edit/TextLines.h"
#include "platform/TextEncoding.h"

#include <QStatusBar>

class QLabel;

namespace quillet {

class frmNotePad;

// The frame's status bar: where the caret of the active document window is, the document's
// character set and line ends, and whether typing inserts or overwrites.
class DocumentStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit DocumentStatusBar(QWidget* parent);

    void showCaret(const frmNotePad& window);
    void showDocument(const frmNotePad& window);
    // No document window is active.
    void clearFields();

private:
    QLabel* field(const char* name, const QString& widest);

    QLabel* caret_;
    QLabel* encoding_;
    QLabel* lineEnds_;
    QLabel* mode_;
};

} // namespace quillet
