/*
 * Lays out the image dialog and, on Insert, turns the chosen radio button and the typed name into
 * a tag that the base class inserts.
 */
#include "html/forms/IMG.h"

#include "html/TagBuilders.h"
#include "html/forms/DialogParts.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillet {

IMG::IMG(DocumentHost& host) : HtmlDialog(host, "IMG", QStringLiteral("Insert Image"), 5925, 2685) {
    Text1 = addFieldFrame(this, QStringLiteral("Image Name"), "Text1", 120, 120, 5685);

    QGroupBox* align = addFrame(this, QStringLiteral("Image Align"), 120, 975, 3975, 1335);
    // Each button is a child of the align frame, and Qt makes radio buttons with the same parent
    // exclude each other, so checking one clears the others.
    const auto option = [align](const char* name, const QString& caption, int left, int top) {
        auto* button = new QRadioButton(caption, align);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(twipsRect(left, top, 1095, 255));
        return button;
    };
    SSOption1 = option("SSOption1", QStringLiteral("None"), 240, 360);
    SSOption2 = option("SSOption2", QStringLiteral("Left"), 240, 840);
    SSOption3 = option("SSOption3", QStringLiteral("Center"), 1440, 840);
    SSOption4 = option("SSOption4", QStringLiteral("Right"), 2640, 840);
    SSOption1->setChecked(true);

    SSCommand1 = addButton(this, "SSCommand1", QStringLiteral("Insert"), 4590, 1095);
    SSCommand2 = addButton(this, "SSCommand2", QStringLiteral("Cancel"), 4590, 1650);
    connect(SSCommand1, &QPushButton::clicked, this, &IMG::insert);
    connect(SSCommand2, &QPushButton::clicked, this, &IMG::close);
}

void IMG::insert() {
    // SSOption1 is never asked: None is the starting value and stands when none of the other three
    // is checked.
    ImageAlign align = ImageAlign::None;
    if (SSOption2->isChecked())
        align = ImageAlign::Left;
    else if (SSOption3->isChecked())
        align = ImageAlign::Center;
    else if (SSOption4->isChecked())
        align = ImageAlign::Right;
    // The dialog closes only after the tag went in. After a refusal it stays open with the name
    // and alignment kept for another try.
    if (insertIntoActiveDocument(BuildImageTag(bytes(Text1->text()), align)))
        close();
}

} // namespace quillet
