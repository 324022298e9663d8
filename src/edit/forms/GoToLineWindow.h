#pragma once

#include "shell/forms/ToolWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet {

class DocumentHost;
class TextControl;

// The Go To Line box: the line to go to, primed with the caret's line, and the range of the
// document's lines. Go To moves the caret of the active document window to the start of that
// line and closes the box; a line the document does not have is reported and the box stays.
class GoToLineWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit GoToLineWindow(DocumentHost& host);

    void prime(const TextControl& text);

private:
    void cmdGoTo_Click();

    DocumentHost& host_;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* cmdGoTo;
    QPushButton* cmdCancel;
};

} // namespace quillet
