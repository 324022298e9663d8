#pragma once

#include "platform/qt/QtPrintDialogs.h"

#include <string>

namespace quillet::testing {

// The print dialog answers as scripted: accepted with a PDF file as the printer, or cancelled.
// The preview is the print support's own.
class ScriptedPrintDialogs : public PrintDialogs {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
    void showPreview(QWidget* parent, std::function<void(QPrinter&)> paint) override;

    // The PDF file the dialog chooses; empty: the dialog is cancelled.
    std::string pdfFile;
    int printDialogs = 0;
    int previews = 0;

private:
    QtPrintDialogs qt_;
};

// The text of a PDF file as pdftotext -layout reads it, pages ending in a form feed. A missing or
// failing pdftotext (Debian's poppler-utils) fails the test, rather than leave nothing to compare.
std::string pdfText(const std::string& pdf);

} // namespace quillet::testing
