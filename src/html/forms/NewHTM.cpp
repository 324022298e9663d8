/*
 * Collects the settings of a new page and opens the built page in a document window of its own.
 * Unlike the inserting dialogs, it does not need an active document, so it closes without asking
 * for a result.
 */
#include "html/forms/NewHTM.h"

#include "html/HtmlPage.h"
#include "html/forms/ColourFrame.h"
#include "html/forms/DialogParts.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "shell/forms/DocumentHost.h"

#include <QLineEdit>
#include <QPushButton>

namespace quillet {

namespace {

constexpr const char* kNewPageCaption = "Untitled.HTML";

} // namespace

NewHTM::NewHTM(DocumentHost& host)
    : HtmlDialog(host, "NewHTM", QStringLiteral("New HTML Document"), 7380, 5070) {
    Text1 = addFieldFrame(this, QStringLiteral("Page Title"), "Text1", 120, 120, 7125);

    // The three frames differ only in caption, field name, starting code, first picture number and
    // left edge; the picture numbers lie 21 apart (1, 22, 43).
    const auto colourFrame = [this](const QString& caption, const char* field, const QString& code,
                                    int firstPicture, int left) {
        auto* frame =
            new ColourFrame(caption, PaletteLayout::Grid, field, code, firstPicture, this);
        frame->move(twips(left), twips(975));
        return frame;
    };
    foregroundColour =
        colourFrame(QStringLiteral("Foreground Color"), "Text2", QStringLiteral("000000"), 1, 120);
    backgroundColour = colourFrame(QStringLiteral("Background Color"), "Text3",
                                   QStringLiteral("FFFFFF"), 22, 2535);
    linkColour =
        colourFrame(QStringLiteral("Link Color"), "Text5", QStringLiteral("0000FF"), 43, 4950);
    // These point at the edit fields inside the colour frames, so the frames must exist first, and
    // create reads whatever code a frame holds at that moment.
    Text2 = foregroundColour->field();
    Text3 = backgroundColour->field();
    Text5 = linkColour->field();

    Text4 = addFieldFrame(this, QStringLiteral("Background Image"), "Text4", 120, 3510, 7125);

    // Here SSCommand2 is the acting button and SSCommand1 cancels, the reverse of the Insert
    // dialogs.
    SSCommand2 = addButton(this, "SSCommand2", QStringLiteral("Create"), 4695, 4365);
    SSCommand1 = addButton(this, "SSCommand1", QStringLiteral("Cancel"), 6030, 4365);
    connect(SSCommand2, &QPushButton::clicked, this, &NewHTM::create);
    connect(SSCommand1, &QPushButton::clicked, this, &NewHTM::close);
}

void NewHTM::create() {
    // The link colour in Text5 goes before the background image in Text4; the order follows the
    // parameters, not the field numbers.
    const std::string page =
        BuildHtmlPage(bytes(Text1->text()), bytes(Text2->text()), bytes(Text3->text()),
                      bytes(Text5->text()), bytes(Text4->text()));
    host().openDocumentWindow(kNewPageCaption, "", page);
    host().showDocumentButtons(false, true);
    close();
}

} // namespace quillet
