#pragma once

#include "shell/forms/ToolWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillet {

class DocumentHost;

// The Insert Character Reference box: HTML's named references with their characters, narrowed
// to those whose name holds the text searched for, or whose character it is. Insert puts the
// chosen "&name;" at the caret of the active document window; the box stays open for more.
class CharacterReferenceWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit CharacterReferenceWindow(DocumentHost& host);

private:
    void filter();
    void cmdInsert_Click();

    DocumentHost& host_;
    QLabel* lblSearch;
    QLineEdit* txtSearch;
    QListWidget* lstReferences;
    QPushButton* cmdInsert;
    QPushButton* cmdClose;
};

} // namespace quillet
