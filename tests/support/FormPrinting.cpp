/*
 * Stands in for the user at the print dialog and reads back the PDF that printing leaves. An
 * accepted dialog turns the printer into a PDF writer on the chosen file, whose text can then be
 * compared.
 */
#include "support/FormPrinting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QProcess>

namespace quillet::testing {

bool ScriptedPrintDialogs::choosePrinter(QPrinter& printer, QWidget*) {
    // Counted before the answer, so cancelled dialogs count too.
    ++printDialogs;
    if (pdfFile.empty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdfFile));
    return true;
}

void ScriptedPrintDialogs::showPreview(QWidget* parent, std::function<void(QPrinter&)> paint) {
    ++previews;
    qt_.showPreview(parent, std::move(paint));
}

std::string pdfText(const std::string& pdf) {
    QProcess pdftotext;
    pdftotext.setWorkingDirectory(QDir::tempPath());
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    // waitForFinished also returns false when the program could not be started or runs past its
    // default time limit.
    if (!pdftotext.waitForFinished() || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf << " ("
                      << pdftotext.errorString().toStdString() << ")";
        return "pdftotext failed";
    }
    return pdftotext.readAllStandardOutput().toStdString();
}

} // namespace quillet::testing
