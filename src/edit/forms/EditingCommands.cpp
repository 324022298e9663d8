#include "edit/forms/EditingCommands.h"

#include "edit/ClipboardCommands.h"
#include "edit/EditorFont.h"
#include "edit/PlainPrinting.h"
#include "edit/forms/frmFind.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ScintillaTextControl.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"

#include <QLineEdit>

namespace quillet {

EditingCommands::EditingCommands(frmMDI& frame) : QObject(&frame), frame_(frame) {
    connect(&frame, &frmMDI::documentTextFocused, this, &EditingCommands::raiseFindDialog);
}

void EditingCommands::wireDocumentWindow(frmNotePad* window) {
    Platform& platform = frame_.platform();
    const auto onActive = [this](void (*command)(TextControl*)) {
        return [this, command] { command(frame_.activeTextControl()); };
    };
    const auto withClipboard = [this, &platform](void (*command)(TextControl*, Clipboard&)) {
        return [this, command, clipboard = &platform.clipboard] {
            command(frame_.activeTextControl(), *clipboard);
        };
    };
    connect(window->mnuECut, &QAction::triggered, this, withClipboard(CutText));
    connect(window->mnuECopy, &QAction::triggered, this, withClipboard(CopyText));
    connect(window->mnuEPaste, &QAction::triggered, this, withClipboard(PasteText));
    connect(window->mnuEDelete, &QAction::triggered, this, onActive(DeleteText));
    connect(window->mnuESelectAll, &QAction::triggered, this, onActive(SelectAllText));
    connect(window->mnuSFind, &QAction::triggered, this, [this, window] { Find(*window); });
    connect(window->mnuSFindNext, &QAction::triggered, this, [this, window] { FindNext(*window); });

    // A checkable item turns its own mark over when chosen; the command decides both marks.
    connect(window->ArialMenu, &QAction::triggered, this, [this, window](bool checked) {
        window->ArialMenu->setChecked(!checked);
        SelectFont(*window);
    });
    connect(window->SystemMenu, &QAction::triggered, this, [this, window] { SystemFont(*window); });

    connect(window->PrintText, &QAction::triggered, this, [this, &platform] {
        PrintActiveDocument(frame_.activeTextControl(), platform.printer, platform.messageBox);
    });
    connect(window->PrintSetup, &QAction::triggered, this,
            [&platform] { ShowPrintSetup(platform.dialog); });
}

frmFind* EditingCommands::findDialog() const {
    return findDialog_;
}

void EditingCommands::Find(frmNotePad& window) {
    const std::string selected = window.Text1->selText();
    const std::string& primed = selected.empty() ? search_.SearchText : selected;
    if (!findDialog_)
        findDialog_ = new frmFind(frame_, search_);
    findDialog_->Text1->setText(qs(primed));
    search_.FreshSearch = true;
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

void EditingCommands::FindNext(frmNotePad& window) {
    if (search_.SearchText.empty()) {
        Find(window);
        return;
    }
    if (TextControl* target = frame_.activeTextControl())
        FindText(search_, *target, frame_.platform().messageBox);
}

void EditingCommands::raiseFindDialog() {
    if (findDialog_ && findDialog_->isVisible())
        findDialog_->raise();
}

void EditingCommands::SelectFont(frmNotePad& window) {
    if (!quillet::SelectFont(*window.Text1, frame_.platform().dialog))
        return;
    window.SystemMenu->setChecked(false);
    window.ArialMenu->setChecked(true);
}

void EditingCommands::SystemFont(frmNotePad& window) {
    SetSystemFont(*window.Text1);
    window.SystemMenu->setChecked(true);
    window.ArialMenu->setChecked(false);
}

} // namespace quillet
