#pragma once

#include "html/forms/HtmlDialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

// Insert Image: builds an IMG tag from a name and an alignment and inserts it into the active
// document.
class IMG : public HtmlDialog {
    Q_OBJECT
public:
    explicit IMG(DocumentHost& host);

private:
    void insert();

    QLineEdit* Text1;
    QRadioButton* SSOption1; // None
    QRadioButton* SSOption2; // Left
    QRadioButton* SSOption3; // Center
    QRadioButton* SSOption4; // Right
    QPushButton* SSCommand1;
    QPushButton* SSCommand2;
};

} // namespace quillet
