/*
 * Collects what to find and what to put in its place, and runs the search on the active document.
 * The controls start from the ReplaceState handed in, and the search buttons copy them back into
 * it before acting, so the state is both the input of the search and what the next window opens
 * with. With no active document the values are still kept, but nothing is searched.
 */
#include "edit/forms/ReplaceWindow.h"

#include "edit/Replace.h"
#include "edit/forms/DialogControls.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "shell/forms/DocumentHost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillet {

// The state is held by reference and has to outlive the window. Edits are written to it only by a
// search or replace, so closing the window straight after typing leaves it as it was.
ReplaceWindow::ReplaceWindow(DocumentHost& host, ReplaceState& state)
    : ToolWindow(host.frameWindow(), "ReplaceWindow", QStringLiteral("Replace"), 6600, 2040,
                 Topmost::No),
      host_(host), state_(state) {
    closeOnEscape();
    const QFont formFont = designFont("MS Sans Serif", 8.25, true);
    const QFont threeDFont = designFont("Arial", 8.25, true);
    setFont(formFont);

    lblFind = place(new QLabel(QStringLiteral("Fi&nd what:"), this), "lblFind",
                    twipsRect(120, 180, 1260, 255), formFont);
    Text1 = place(new QLineEdit(this), "Text1", twipsRect(1380, 150, 3300, 285), formFont);
    lblReplace = place(new QLabel(QStringLiteral("Re&place with:"), this), "lblReplace",
                       twipsRect(120, 540, 1260, 255), formFont);
    Text2 = place(new QLineEdit(this), "Text2", twipsRect(1380, 510, 3300, 285), formFont);
    lblFind->setBuddy(Text1);
    lblReplace->setBuddy(Text2);
    chkMatchCase = place(new QCheckBox(QStringLiteral("Match &case"), this), "chkMatchCase",
                         twipsRect(120, 960, 2280, 255), formFont);
    chkWholeWord = place(new QCheckBox(QStringLiteral("&Whole word"), this), "chkWholeWord",
                         twipsRect(120, 1260, 2280, 255), formFont);
    chkRegularExpression = place(new QCheckBox(QStringLiteral("Regular e&xpression"), this),
                                 "chkRegularExpression", twipsRect(120, 1560, 2280, 255), formFont);
    SSFrame2 = place(new QGroupBox(QStringLiteral("Direction"), this), "SSFrame2",
                     twipsRect(2520, 900, 2160, 855), threeDFont);
    // The direction constants serve as indexes into the two-element array. The buttons are
    // children of the frame, which makes them exclude each other and measures their places from
    // the frame's corner, not the window's.
    optDirection[kSearchUp] = place(new QRadioButton(QStringLiteral("&Up"), SSFrame2),
                                    "optDirection0", twipsRect(120, 360, 612, 252), formFont);
    optDirection[kSearchDown] = place(new QRadioButton(QStringLiteral("&Down"), SSFrame2),
                                      "optDirection1", twipsRect(960, 360, 852, 252), formFont);
    cmdFindNext = place(new QPushButton(QStringLiteral("&Find Next"), this), "cmdFindNext",
                        twipsRect(4860, 120, 1575, 375), threeDFont);
    cmdReplace = place(new QPushButton(QStringLiteral("&Replace"), this), "cmdReplace",
                       twipsRect(4860, 540, 1575, 375), threeDFont);
    cmdReplaceAll = place(new QPushButton(QStringLiteral("Replace &All"), this), "cmdReplaceAll",
                          twipsRect(4860, 960, 1575, 375), threeDFont);
    cmdClose = place(new QPushButton(QStringLiteral("Close"), this), "cmdClose",
                     twipsRect(4860, 1380, 1575, 375), threeDFont);
    // Enter presses an auto-default button in a dialog. With that off, Enter in either box runs
    // Find Next through returnPressed alone.
    for (QPushButton* button : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdClose})
        button->setAutoDefault(false);

    Text1->setText(QString::fromStdString(state_.options.text));
    Text2->setText(QString::fromStdString(state_.replacement));
    chkMatchCase->setChecked(state_.options.matchCase);
    chkWholeWord->setChecked(state_.options.wholeWord);
    chkRegularExpression->setChecked(state_.options.regularExpression);
    // Any stored value other than kSearchUp selects Down, so an odd one cannot index outside the
    // array.
    optDirection[state_.direction == kSearchUp ? kSearchUp : kSearchDown]->setChecked(true);
    // Called directly because the signal is not connected yet, and setting an empty text would not
    // emit it anyway. Without this the buttons would start enabled over an empty box.
    Text1_Change();

    connect(Text1, &QLineEdit::textChanged, this, &ReplaceWindow::Text1_Change);
    for (QLineEdit* box : {Text1, Text2})
        connect(box, &QLineEdit::returnPressed, this, &ReplaceWindow::cmdFindNext_Click);
    connect(cmdFindNext, &QPushButton::clicked, this, &ReplaceWindow::cmdFindNext_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &ReplaceWindow::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &ReplaceWindow::cmdReplaceAll_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// The signal is connected by now, so a changed text also updates the buttons.
void ReplaceWindow::prime(const std::string& text) {
    Text1->setText(QString::fromStdString(text));
    Text1->selectAll();
}

// Only the search text counts; a single blank is enough, and the replacement may stay empty. Close
// is never disabled.
void ReplaceWindow::Text1_Change() {
    const bool any = !Text1->text().isEmpty();
    for (QPushButton* button : {cmdFindNext, cmdReplace, cmdReplaceAll})
        button->setEnabled(any);
}

void ReplaceWindow::readControls() {
    // Filled by position, so the order must match the fields of SearchOptions. Two swapped check
    // boxes would still compile, since both are bool.
    state_.options = {bytes(Text1->text()), chkMatchCase->isChecked(), chkWholeWord->isChecked(),
                      chkRegularExpression->isChecked()};
    state_.replacement = bytes(Text2->text());
    state_.direction = optDirection[kSearchUp]->isChecked() ? kSearchUp : kSearchDown;
}

// Each button reads the active window's text anew, so a reloaded or switched document is never
// acted on as it was.
void ReplaceWindow::cmdFindNext_Click() {
    // Comes before the check for a document, so the values are kept even when there is nothing to
    // search.
    readControls();
    if (TextControl* target = host_.activeTextControl())
        FindMatch(state_.options, state_.direction, *target, host_.platform().messageBox);
}

// Takes the controls again instead of relying on an earlier Find Next, so a text or option edited
// in between counts.
void ReplaceWindow::cmdReplace_Click() {
    readControls();
    if (TextControl* target = host_.activeTextControl())
        ReplaceMatch(state_.options, state_.replacement, state_.direction, *target,
                     host_.platform().messageBox);
}

// Passes no direction, unlike the other two: Up or Down is stored but does not reach ReplaceAll.
void ReplaceWindow::cmdReplaceAll_Click() {
    readControls();
    if (TextControl* target = host_.activeTextControl())
        ReplaceAll(state_.options, state_.replacement, *target, host_.platform().messageBox);
}

} // namespace quillet
