#pragma once

#include "html/forms/ToolDialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

// Insert Image: builds an IMG tag from a name and an alignment and inserts it into the active
// document.
class IMG : public ToolDialog {
    Q_OBJECT
public:
    explicit IMG(frmMDI& frame);

    QLineEdit* Text1;
    QRadioButton* SSOption1; // None
    QRadioButton* SSOption2; // Left
    QRadioButton* SSOption3; // Center
    QRadioButton* SSOption4; // Right
    QPushButton* SSCommand1;
    QPushButton* SSCommand2;

private:
    void insert();
};

} // namespace quillet
