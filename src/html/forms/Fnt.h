#pragma once

#include "html/forms/ToolDialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace quillet {

class ColourFrame;

// Font Insert: builds a FONT element around typed text and inserts it into the active document.
class Fnt : public ToolDialog {
    Q_OBJECT
public:
    explicit Fnt(frmMDI& frame);

    QScrollBar* FontS;
    QLineEdit* Text1;
    QCheckBox* FBold;
    QCheckBox* FItalic;
    QPlainTextEdit* Text2;
    ColourFrame* fontColour;
    QLineEdit* Text3;
    QPushButton* SSCommand2;
    QPushButton* SSCommand3;

private:
    void insert();
};

} // namespace quillet
