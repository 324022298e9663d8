/*
 * Lays out the link dialog and, on Insert, hands both fields to BuildLinkTag and the result to the
 * base class.
 */
#include "html/forms/Lnk.h"

#include "html/TagBuilders.h"
#include "html/forms/DialogParts.h"
#include "platform/qt/QtText.h"

#include <QLineEdit>
#include <QPushButton>

namespace quillet {

Lnk::Lnk(DocumentHost& host) : HtmlDialog(host, "Lnk", QStringLiteral("Insert Link"), 5895, 2460) {
    Text1 = addFieldFrame(this, QStringLiteral("Link Location"), "Text1", 120, 120, 5655);
    Text2 = addFieldFrame(this, QStringLiteral("Link Title"), "Text2", 120, 975, 5655);
    SSCommand1 = addButton(this, "SSCommand1", QStringLiteral("Insert"), 3225, 1830);
    SSCommand2 = addButton(this, "SSCommand2", QStringLiteral("Cancel"), 4560, 1830);
    connect(SSCommand1, &QPushButton::clicked, this, &Lnk::insert);
    connect(SSCommand2, &QPushButton::clicked, this, &Lnk::close);
}

void Lnk::insert() {
    // A refused insertion leaves the dialog open, so the typed location and title are not lost
    // with the unloaded window.
    if (insertIntoActiveDocument(BuildLinkTag(bytes(Text1->text()), bytes(Text2->text()))))
        close();
}

} // namespace quillet
