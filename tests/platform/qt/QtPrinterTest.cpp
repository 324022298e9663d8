#include "platform/qt/QtServices.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>

#include <algorithm>

namespace quillet {
namespace {

using testing::TempDir;

// The text of a PDF file as pdftotext reads it, pages ending in a form feed. A missing or failing
// pdftotext (Debian's poppler-utils) fails the test, rather than leave nothing to compare.
std::string pdfText(const std::string& pdf) {
    QProcess pdftotext;
    pdftotext.setWorkingDirectory(QDir::tempPath());
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    if (!pdftotext.waitForFinished() || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf << " ("
                      << pdftotext.errorString().toStdString() << ")";
        return "pdftotext failed";
    }
    return pdftotext.readAllStandardOutput().toStdString();
}

TEST(QtPrinter, AnEmptyDocumentPrintsOneEmptyPage) {
    TempDir folder;
    QtPrinter printer(folder.file("job.pdf"));
    EXPECT_EQ(printer.printText("\r\n"), "");
    EXPECT_EQ(pdfText(folder.file("job.pdf")), "\f");
}

TEST(QtPrinter, PrintsEveryLineAsItStands) {
    TempDir folder;
    QtPrinter printer(folder.file("job.pdf"));
    EXPECT_EQ(printer.printText("first line\r\n\r\nthird line \xc3\xa9t\xc3\xa9\r\n"), "");
    EXPECT_EQ(pdfText(folder.file("job.pdf")), "first line\n\nthird line \xc3\xa9t\xc3\xa9\n\f");
}

TEST(QtPrinter, PagingAndWrappingAreLeftToThePlatform) {
    TempDir folder;
    QtPrinter printer(folder.file("job.pdf"));
    std::string text;
    for (int line = 1; line <= 200; ++line)
        text += "line " + std::to_string(line) + "\r\n";
    text += std::string(500, 'w') + "\r\n";
    EXPECT_EQ(printer.printText(text), "");
    const std::string printed = pdfText(folder.file("job.pdf"));
    EXPECT_GT(std::count(printed.begin(), printed.end(), '\f'), 2);
    EXPECT_NE(printed.find("line 200\n"), std::string::npos);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), 'w'), 500);
}

TEST(QtPrinter, AJobThatCannotBeWrittenIsReported) {
    TempDir folder;
    QtPrinter printer(folder.file("missing folder/job.pdf"));
    EXPECT_EQ(printer.printText("text\r\n"),
              "The document could not be printed: the printer reported an error.");
}

TEST(QtPrinter, WithoutAPrinterInstalledNothingIsPrintedAndTheReasonGiven) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    QtPrinter printer;
    EXPECT_EQ(printer.printText("text\r\n"),
              "No printer is installed, so the document cannot be printed.");
}

} // namespace
} // namespace quillet
