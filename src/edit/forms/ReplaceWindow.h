#pragma once

#include "edit/Search.h"
#include "edit/SearchOptions.h"
#include "shell/forms/ToolWindow.h"

#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

class DocumentHost;

// What the Replace dialog keeps between its openings for the whole run.
struct ReplaceState {
    SearchOptions options;
    std::string replacement;
    int direction = kSearchDown;
};

// The Replace dialog: modeless, acting on the active document window's text as it is at each
// click.
class ReplaceWindow : public ToolWindow {
    Q_OBJECT
public:
    ReplaceWindow(DocumentHost& host, ReplaceState& state);

    // Puts the text (UTF-8) into the Find what box.
    void prime(const std::string& text);

private:
    void Text1_Change();
    void cmdFindNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    // Takes the controls' values into the kept state.
    void readControls();

    DocumentHost& host_;
    ReplaceState& state_;
    QLabel* lblFind;
    QLineEdit* Text1;
    QLabel* lblReplace;
    QLineEdit* Text2;
    QCheckBox* chkMatchCase;
    QCheckBox* chkWholeWord;
    QCheckBox* chkRegularExpression;
    QGroupBox* SSFrame2;
    std::array<QRadioButton*, 2> optDirection;
    QPushButton* cmdFindNext;
    QPushButton* cmdReplace;
    QPushButton* cmdReplaceAll;
    QPushButton* cmdClose;
};

} // namespace quillet
