#pragma once

#include "html/forms/ToolDialog.h"

class QLineEdit;
class QPushButton;

namespace quillet {

class ColourFrame;

// New HTML Document: a page title, three colours and a background image, from which Create
// opens a new document window holding the page skeleton.
class NewHTM : public ToolDialog {
    Q_OBJECT
public:
    explicit NewHTM(frmMDI& frame);

    QLineEdit* Text1; // Page Title
    ColourFrame* foregroundColour;
    ColourFrame* backgroundColour;
    ColourFrame* linkColour;
    QLineEdit* Text2;        // Foreground Color
    QLineEdit* Text3;        // Background Color
    QLineEdit* Text5;        // Link Color
    QLineEdit* Text4;        // Background Image
    QPushButton* SSCommand2; // Create
    QPushButton* SSCommand1; // Cancel

private:
    void create();
};

} // namespace quillet
