#pragma once

#include "html/forms/ToolDialog.h"

class QLineEdit;
class QPushButton;

namespace quillet {

// Insert Link: builds an anchor element from a location and a title and inserts it into the
// active document.
class Lnk : public ToolDialog {
    Q_OBJECT
public:
    explicit Lnk(frmMDI& frame);

    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* SSCommand1;
    QPushButton* SSCommand2;

private:
    void insert();
};

} // namespace quillet
