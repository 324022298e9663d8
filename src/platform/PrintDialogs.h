#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace quillet {

// The print support's own dialogs: the platform's print dialog and a print preview. They work on
// the toolkit's printer, so only the forms call them; the logic passes them on with the other
// services.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The print dialog sets printer up: any installed printer or a PDF file. False when the
    // user cancels.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
    // Opens a modeless preview of landscape pages drawn by paint, from which the user can print;
    // it is deleted when it closes, and paint with it.
    virtual void showPreview(QWidget* parent, std::function<void(QPrinter&)> paint) = 0;
};

} // namespace quillet
