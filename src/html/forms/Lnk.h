#pragma once

#include "html/forms/HtmlDialog.h"

class QLineEdit;
class QPushButton;

namespace quillet {

// Insert Link: builds an anchor element from a location and a title and inserts it into the
// active document.
class Lnk : public HtmlDialog {
    Q_OBJECT
public:
    explicit Lnk(DocumentHost& host);

private:
    void insert();

    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* SSCommand1;
    QPushButton* SSCommand2;
};

} // namespace quillet
