#pragma once

#include <QStatusBar>

class QLabel;

namespace quillet {

class DocumentHost;
class DocumentView;

// The frame's status bar: where the caret of the active document window is, the document's
// character set and line ends, and whether typing inserts or overwrites. It follows the active
// window as the host reports it, and is filled only while it shows.
class DocumentStatusBar : public QStatusBar {
    Q_OBJECT
public:
    DocumentStatusBar(DocumentHost& host, QWidget* parent);

    // Fills every field from the active window, or clears them all when there is none.
    void showActive();

private:
    QLabel* field(const char* name, const QString& widest);
    void follow(DocumentView& view);
    void showCaret(const DocumentView& view);
    void showDocument(const DocumentView& view);
    void clearFields();

    DocumentHost& host_;
    QLabel* caret_;
    QLabel* encoding_;
    QLabel* lineEnds_;
    QLabel* mode_;
};

} // namespace quillet
