#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

class frmMDI;
struct SearchState;

// The Find dialog: the search text and the direction. Modeless; it closes (and is deleted)
// after Find or Cancel.
class frmFind : public QDialog {
    Q_OBJECT
public:
    // Load: centred, the Find button disabled, the direction option of SearchDirection chosen.
    frmFind(frmMDI& frame, SearchState& search);

    QGroupBox* SSFrame1;
    QLineEdit* Text1;
    QGroupBox* SSFrame2;
    std::array<QRadioButton*, 2> optDirection;
    QPushButton* cmdFind;
    QPushButton* SSCommand2;

private:
    void Text1_Change();
    void optDirection_Click(int index);
    void cmdFind_Click();
    void SSCommand2_Click();

    frmMDI& frame_;
    SearchState& search_;
};

} // namespace quillet
