#pragma once

#include "platform/TextEncoding.h"
#include "shell/forms/ToolWindow.h"

#include <array>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

class DocumentHost;
struct SearchState;

// The Find dialog: the search text and the direction. Modeless and not topmost; it is unloaded
// after Find or Cancel.
class frmFind : public ToolWindow {
    Q_OBJECT
public:
    // Load: centred, the Find button disabled, the direction option of SearchDirection chosen.
    frmFind(DocumentHost& host, SearchState& search);

    // Puts the text into the box, which sets the Find button's state.
    void prime(const std::string& text, TextEncoding encoding);

private:
    void Text1_Change();
    void optDirection_Click(int index);
    void cmdFind_Click();
    void SSCommand2_Click();

    DocumentHost& host_;
    SearchState& search_;
    QGroupBox* SSFrame1;
    QLineEdit* Text1;
    QGroupBox* SSFrame2;
    std::array<QRadioButton*, 2> optDirection;
    QPushButton* cmdFind;
    QPushButton* SSCommand2;
};

} // namespace quillet
