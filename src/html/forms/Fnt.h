#pragma once

#include "html/forms/HtmlDialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace quillet {

class ColourFrame;

// Font Insert: builds a FONT element around typed text and inserts it into the active document.
class Fnt : public HtmlDialog {
    Q_OBJECT
public:
    explicit Fnt(DocumentHost& host);

private:
    void insert();

    QScrollBar* FontS;
    QLineEdit* Text1;
    QCheckBox* FBold;
    QCheckBox* FItalic;
    QPlainTextEdit* Text2;
    ColourFrame* fontColour;
    QLineEdit* Text3;
    QPushButton* SSCommand2;
    QPushButton* SSCommand3;
};

} // namespace quillet
