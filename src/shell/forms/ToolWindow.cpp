/*
 * Gives the modeless dialogs their common life: the constructor fixes size and place, and every
 * close, whether asked by Escape, the close box or unload, passes through closeEvent, where
 * mayClose decides.
 */
#include "shell/forms/ToolWindow.h"

#include <QKeyEvent>

#include "platform/qt/Twips.h"

#include <QCloseEvent>

namespace quillet {

ToolWindow::ToolWindow(QWidget& owner, const char* name, const QString& caption, int widthTwips,
                       int heightTwips, Topmost topmost)
    : QWidget(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                          (topmost == Topmost::Yes ? Qt::WindowStaysOnTopHint : Qt::Widget)) {
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(widthTwips), twips(heightTwips));
    centreOnScreen(this);
}

void ToolWindow::bringToFront() {
    show();
    raise();
    activateWindow();
}

void ToolWindow::unload() {
    // Set before close, which runs closeEvent within it, so that mayClose can already ask
    // programEnding.
    unloading_ = true;
    close();
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // WA_DeleteOnClose deletes the window only later, from the event loop; until then this keeps
    // loadedIn from handing it out again.
    loaded_ = false;
    event->accept();
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    if (closesOnEscape_ && event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace quillet
