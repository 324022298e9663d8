/*
 * Lays out the Font Insert dialog and turns its fields into a FONT element. The constructor wires
 * the scroll bar to the size box and the two buttons to insert and close. The fields hold the only
 * state: insert reads them at the moment of the click, has BuildFontTag make the markup and passes
 * it to the active document.
 */
#include "html/forms/Fnt.h"

#include "html/TagBuilders.h"
#include "html/forms/ColourFrame.h"
#include "html/forms/DialogParts.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace quillet {

Fnt::Fnt(DocumentHost& host) : HtmlDialog(host, "Fnt", QStringLiteral("Font Insert"), 7770, 3825) {
    QGroupBox* size = addFrame(this, QStringLiteral("Font Size"), 120, 120, 2835, 735);
    Text1 = new QLineEdit(QStringLiteral("+1"), size);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(240, 300, 1215, 285));
    Text1->setAlignment(Qt::AlignCenter);
    FontS = new QScrollBar(Qt::Vertical, size);
    FontS->setObjectName(QStringLiteral("FontS"));
    // As tall as the size box beside it, and level with it.
    FontS->setGeometry(twips(1500), Text1->y(), twips(255), Text1->height());
    FontS->setRange(-7, 7);
    FontS->setSingleStep(1);
    FontS->setPageStep(1);
    // Set before the connection below, so this does not rewrite Text1, which already starts at the
    // matching +1.
    FontS->setValue(1);
    // The link runs one way: text typed into Text1 does not move the bar, and the next change of
    // the bar overwrites it with the bar's own value. The range of -7 to 7 fits the 16-bit cast.
    connect(FontS, &QScrollBar::valueChanged, this, [this](int value) {
        Text1->setText(qs(FontSizeText(static_cast<std::int16_t>(value))));
    });

    QGroupBox* style = addFrame(this, QString(), 120, 960, 2835, 495);
    FBold = new QCheckBox(QStringLiteral("Bold"), style);
    FBold->setObjectName(QStringLiteral("FBold"));
    FBold->setGeometry(twipsRect(240, 120, 1095, 255));
    FItalic = new QCheckBox(QStringLiteral("Italic"), style);
    FItalic->setObjectName(QStringLiteral("FItalic"));
    FItalic->setGeometry(twipsRect(1440, 120, 1095, 255));

    fontColour = new ColourFrame(QStringLiteral("Font Color"), PaletteLayout::Strip, "Text3",
                                 QStringLiteral("000000"), 1, this);
    // Only moved, because the colour frame takes its size from its layout.
    fontColour->move(twips(3075), twips(120));
    // A shortcut to the colour frame's own field, which that frame owns.
    Text3 = fontColour->field();

    // 120 + 7530 ends at 7650, which leaves the same margin of 120 at the right of the 7770 wide
    // dialog.
    QGroupBox* content = addFrame(this, QStringLiteral("Text"), 120, 1575, 7530, 1560);
    Text2 = new QPlainTextEdit(content);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twipsRect(120, 300, 7290, 1140));
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, so a tab character gets into the text only by pasting.
    Text2->setTabChangesFocus(true);

    SSCommand2 = addButton(this, "SSCommand2", QStringLiteral("Insert"), 5100, 3240);
    SSCommand3 = addButton(this, "SSCommand3", QStringLiteral("Cancel"), 6435, 3240);
    connect(SSCommand2, &QPushButton::clicked, this, &Fnt::insert);
    connect(SSCommand3, &QPushButton::clicked, this, &Fnt::close);
}

void Fnt::insert() {
    // The box separates lines with LF; the document's line end is CR LF.
    const QString content = Text2->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    const std::string element =
        BuildFontTag(bytes(Text1->text()), bytes(Text3->text()), bytes(content), FBold->isChecked(),
                     FItalic->isChecked());
    // When nothing was inserted the dialog stays open and keeps what was typed.
    if (insertIntoActiveDocument(element))
        close();
}

} // namespace quillet
