/*
 * Builds the Find dialog and runs one search from it. Text and direction live in the SearchState
 * passed in by reference, which must outlive the dialog. A click on a direction button is stored
 * at once, the search text when Find or Cancel is pressed. Find then hands that state to FindText
 * with the active text control, and both buttons end by closing the dialog.
 */
#include "edit/forms/frmFind.h"

#include "edit/Search.h"
#include "edit/forms/DialogControls.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "shell/forms/DocumentHost.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillet {

frmFind::frmFind(DocumentHost& host, SearchState& search)
    : ToolWindow(host.frameWindow(), "frmFind", QStringLiteral("Find"), 4950, 2025, Topmost::No),
      host_(host), search_(search) {
    closeOnEscape();
    const QFont formFont = designFont("MS Sans Serif", 8.25, true);
    const QFont threeDFont = designFont("Arial", 8.25, true);
    setFont(formFont);

    SSFrame1 = place(new QGroupBox(QStringLiteral("Find Text"), this), "SSFrame1",
                     twipsRect(120, 0, 3495, 975), threeDFont);
    Text1 = place(new QLineEdit(SSFrame1), "Text1", twipsRect(240, 360, 3015, 285), formFont);
    SSFrame2 = place(new QGroupBox(QStringLiteral("Direction"), this), "SSFrame2",
                     twipsRect(120, 1080, 3495, 855), threeDFont);
    optDirection[kSearchUp] = place(new QRadioButton(QStringLiteral("&Up"), SSFrame2),
                                    "optDirection0", twipsRect(120, 360, 612, 252), formFont);
    optDirection[kSearchDown] = place(new QRadioButton(QStringLiteral("&Down"), SSFrame2),
                                      "optDirection1", twipsRect(2040, 360, 852, 252), formFont);
    cmdFind = place(new QPushButton(QStringLiteral("Find"), this), "cmdFind",
                    twipsRect(3720, 240, 1095, 375), threeDFont);
    SSCommand2 = place(new QPushButton(QStringLiteral("Cancel"), this), "SSCommand2",
                       twipsRect(3720, 1560, 1095, 375), threeDFont);
    // Enter belongs to the box, which runs Find itself; no button takes it as the default.
    for (QPushButton* button : {cmdFind, SSCommand2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    cmdFind->setEnabled(false);
    // A stored direction other than kSearchDown counts as up, so one of the two buttons is checked
    // from the start.
    optDirection[search_.SearchDirection == kSearchDown ? kSearchDown : kSearchUp]->setChecked(
        true);

    connect(Text1, &QLineEdit::textChanged, this, &frmFind::Text1_Change);
    connect(Text1, &QLineEdit::returnPressed, this, &frmFind::cmdFind_Click);
    // clicked fires for the user's choice but not for the setChecked above, so opening the dialog
    // leaves SearchDirection alone. The lambda copies index, because the loop variable is gone by
    // the time it runs.
    for (int index : {kSearchUp, kSearchDown})
        connect(optDirection[index], &QRadioButton::clicked, this,
                [this, index] { optDirection_Click(index); });
    connect(cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &frmFind::SSCommand2_Click);
}

// The text is decoded by the encoding it came in; when that changes the box, textChanged leads to
// Text1_Change.
void frmFind::prime(const std::string& text, TextEncoding encoding) {
    Text1->setText(qs(text, encoding));
}

void frmFind::Text1_Change() {
    cmdFind->setEnabled(!Text1->text().isEmpty());
}

void frmFind::optDirection_Click(int index) {
    search_.SearchDirection = index;
}

// The text is stored before the search because FindText reads it from search_.
void frmFind::cmdFind_Click() {
    search_.SearchText = bytes(Text1->text());
    // The dialog may outlive the last document window; then there is nothing to search.
    if (TextControl* target = host_.activeTextControl())
        FindText(search_, *target, host_.platform().messageBox);
    close();
}

// Cancel keeps the typed text in the shared state as well; it leaves out the search alone.
void frmFind::SSCommand2_Click() {
    search_.SearchText = bytes(Text1->text());
    close();
}

} // namespace quillet
