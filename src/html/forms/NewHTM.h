#pragma once

#include "html/forms/HtmlDialog.h"

class QLineEdit;
class QPushButton;

namespace quillet {

class ColourFrame;

// New HTML Document: a page title, three colours and a background image, from which Create
// opens a new document window holding the page skeleton.
class NewHTM : public HtmlDialog {
    Q_OBJECT
public:
    explicit NewHTM(DocumentHost& host);

private:
    void create();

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
};

} // namespace quillet
