/*
 * Shows a modal Qt message box and turns the way it was closed into the program's own answer. Icon
 * and button set are translated into Qt's, exec blocks until the box closes, and its result is
 * translated back.
 */
#include "platform/qt/QtServices.h"

#include "platform/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace quillet {

MessageAnswer QtMessageBox::show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                 const std::string& title) {
    // With no active window the parent is null and the box stands on its own.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(qs(title));
    box.setText(qs(text));
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        // Ok has no case above, so it lands here. With OkCancel, a box closed without a clicked
        // button counts as Cancel; a box with Ok alone answers Ok however it was closed.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok
               : buttons == MessageButtons::OkCancel && box.clickedButton() == nullptr
                   ? MessageAnswer::Cancel
                   : MessageAnswer::Ok;
    }
}

} // namespace quillet
