/*
 * Sets up the window that the HTML dialogs derive from and passes their text to the active
 * document. The size is given in twips and fixed before the window is centred.
 */
#include "html/forms/ToolDialog.h"

#include "platform/TextControl.h"
#include "platform/qt/Twips.h"

#include <QCloseEvent>

namespace quillet {

namespace {

constexpr const char* kNoDocumentOpen = "No document is open.";

} // namespace

ToolDialog::ToolDialog(frmMDI& frame, const char* name, const QString& caption, int widthTwips,
                       int heightTwips)
    : QWidget(&frame, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      frame_(frame) {
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(widthTwips), twips(heightTwips));
    centreOnScreen(this);
}

bool ToolDialog::insertIntoActiveDocument(const std::string& text) {
    TextControl* control = frame_.activeTextControl();
    if (!control) {
        frame_.platform().messageBox.inform(kNoDocumentOpen);
        return false;
    }
    control->setSelText(text);
    return true;
}

void ToolDialog::closeEvent(QCloseEvent* event) {
    // WA_DeleteOnClose deletes only once control is back in the event loop, so a closed dialog
    // stays a child of the frame for a moment. The flag lets showToolDialog() pass it over.
    unloaded_ = true;
    QWidget::closeEvent(event);
}

} // namespace quillet
