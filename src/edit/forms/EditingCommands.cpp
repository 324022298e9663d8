#include "edit/forms/EditingCommands.h"

#include "edit/ClipboardCommands.h"
#include "edit/EditorFont.h"
#include "edit/PlainPrinting.h"
#include "edit/forms/frmFind.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/frmNotePad.h"

namespace quillet {

EditingCommands::EditingCommands(DocumentHost& host, QObject* parent)
    : QObject(parent), host_(host) {}

void EditingCommands::attach(frmNotePad& window) {
    connect(&window, &frmNotePad::cutChosen, this, &EditingCommands::cut);
    connect(&window, &frmNotePad::copyChosen, this, &EditingCommands::copy);
    connect(&window, &frmNotePad::pasteChosen, this, &EditingCommands::paste);
    connect(&window, &frmNotePad::deleteChosen, this, &EditingCommands::deleteText);
    connect(&window, &frmNotePad::selectAllChosen, this, &EditingCommands::selectAll);
    connect(&window, &frmNotePad::findChosen, this, [this, &window] { Find(window); });
    connect(&window, &frmNotePad::findNextChosen, this, [this, &window] { FindNext(window); });
    connect(&window, &frmNotePad::textFocused, this, &EditingCommands::raiseFindDialog);
    connect(&window, &frmNotePad::selectFontChosen, this, [this, &window] { SelectFont(window); });
    connect(&window, &frmNotePad::systemFontChosen, this, [this, &window] { SystemFont(window); });
    connect(&window, &frmNotePad::printChosen, this, &EditingCommands::print);
    connect(&window, &frmNotePad::printSetupChosen, this, &EditingCommands::printSetup);
}

void EditingCommands::cut() {
    CutText(host_.activeTextControl(), host_.platform().clipboard);
}

void EditingCommands::copy() {
    CopyText(host_.activeTextControl(), host_.platform().clipboard);
}

void EditingCommands::paste() {
    PasteText(host_.activeTextControl(), host_.platform().clipboard, host_.platform().messageBox);
}

void EditingCommands::deleteText() {
    DeleteText(host_.activeTextControl());
}

void EditingCommands::selectAll() {
    SelectAllText(host_.activeTextControl());
}

void EditingCommands::print() {
    PrintActiveDocument(host_.activeTextControl(), host_.platform().printer,
                        host_.platform().messageBox);
}

void EditingCommands::printSetup() {
    ShowPrintSetup(host_.platform().dialog);
}

void EditingCommands::Find(frmNotePad& window) {
    const std::string selected = window.textControl().selText();
    frmFind* dialog = ToolWindow::loadedIn<frmFind>(host_.frameWindow());
    if (!dialog)
        dialog = new frmFind(host_, search_);
    if (selected.empty())
        dialog->prime(search_.SearchText, TextEncoding::Utf8);
    else
        dialog->prime(selected, window.textControl().encoding());
    search_.FreshSearch = true;
    dialog->bringToFront();
}

void EditingCommands::FindNext(frmNotePad& window) {
    if (search_.SearchText.empty()) {
        Find(window);
        return;
    }
    if (TextControl* target = host_.activeTextControl())
        FindText(search_, *target, host_.platform().messageBox);
}

void EditingCommands::raiseFindDialog() {
    frmFind* dialog = ToolWindow::loadedIn<frmFind>(host_.frameWindow());
    if (dialog && dialog->isVisible())
        dialog->raise();
}

void EditingCommands::SelectFont(frmNotePad& window) {
    if (quillet::SelectFont(window.textControl(), host_.platform().dialog))
        window.setFontMarks(true, false);
}

void EditingCommands::SystemFont(frmNotePad& window) {
    SetSystemFont(window.textControl());
    window.setFontMarks(false, true);
}

} // namespace quillet
