/*
 * Passes a document's whole text to a printer, showing any failure text that comes back as a
 * warning, and opens the printer setup dialog.
 */
#include "edit/PlainPrinting.h"

#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/TextControl.h"

namespace quillet {

void PrintActiveDocument(TextControl* target, Printer& printer, MessageBox& messages) {
    if (!target)
        return;
    const std::string failure = printer.printText(target->text() + "\r\n");
    if (!failure.empty())
        messages.warn(failure);
}

void ShowPrintSetup(CommonDialog& dialog) {
    dialog.showPrinterSetup();
}

} // namespace quillet
