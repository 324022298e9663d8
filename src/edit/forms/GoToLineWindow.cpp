/*
 * Asks for a line number and moves the caret of the active document to that line. prime() fills
 * the label's range and the box from one text, while the Go To handler fetches the active document
 * and its text again, so a number is checked against the text as it is at that moment. A refused
 * number leaves the window open for another try; success, or having no document at all, closes it.
 */
#include "edit/forms/GoToLineWindow.h"

#include "edit/TextLines.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quillet {

GoToLineWindow::GoToLineWindow(DocumentHost& host)
    : ToolWindow(host.frameWindow(), "GoToLineWindow", QStringLiteral("Go To Line"), 3780, 1260,
                 Topmost::No),
      host_(host) {
    closeOnEscape();
    setFont(designFont("MS Sans Serif", 8.25, true));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 120, 2400, 255));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 420, 2400, 315));
    // The & in the label text that prime() sets takes the focus to this box only through the buddy
    // link.
    Label1->setBuddy(Text1);
    cmdGoTo = new QPushButton(QStringLiteral("Go To"), this);
    cmdGoTo->setObjectName(QStringLiteral("cmdGoTo"));
    cmdGoTo->setGeometry(twipsRect(2640, 120, 1005, 375));
    cmdGoTo->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(2640, 600, 1005, 375));
    connect(Text1, &QLineEdit::returnPressed, this, &GoToLineWindow::cmdGoTo_Click);
    connect(cmdGoTo, &QPushButton::clicked, this, &GoToLineWindow::cmdGoTo_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void GoToLineWindow::prime(const TextControl& text) {
    const std::string bytes = text.text();
    Label1->setText(QStringLiteral("&Line number (1 to %1):").arg(lineCount(bytes)));
    Text1->setText(QString::number(lineOfOffset(bytes, text.selStart())));
    // The number is left selected so that the first digit typed replaces it.
    Text1->selectAll();
}

// The document may have changed, or another become active, since the box was primed.
void GoToLineWindow::cmdGoTo_Click() {
    DocumentView* window = host_.activeDocument();
    if (!window) {
        close();
        return;
    }
    TextControl& target = window->textControl();
    const std::string text = target.text();
    // An empty problem means the line can be used; otherwise it is the message to show, and the
    // caret has not moved.
    const LineRequest request = readLineNumber(bytes(Text1->text()), lineCount(text));
    if (!request.problem.empty()) {
        host_.platform().messageBox.inform(request.problem);
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    target.setSelStart(lineStartOffset(text, request.line));
    close();
    // Typing and the menus' keys go on in the document, also where no window manager hands the
    // activation back to the frame.
    host_.frameWindow().activateWindow();
    // Activating the frame picks the top-level window only, so the document is given the keyboard
    // focus separately.
    window->setFocus();
}

} // namespace quillet
