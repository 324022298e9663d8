#pragma once

namespace quillet {

class CommonDialog;
class MessageBox;
class Printer;
class TextControl;

// Sends the target's whole text and a line end to the default printer, in the printer's font,
// layout and paging left to the platform. A printer that is missing or fails is reported in a
// message box. Nothing happens without a target.
void PrintActiveDocument(TextControl* target, Printer& printer, MessageBox& messages);

// Shows the printer dialog; a cancel or an error of the dialog ends it quietly.
void ShowPrintSetup(CommonDialog& dialog);

} // namespace quillet
