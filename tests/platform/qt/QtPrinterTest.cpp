/*
 * Prints into PDF files in a temporary folder and reads their text back, so most tests need no
 * printer. printText returns an empty string on success and otherwise the reason for the failure.
 * In the text read back a form feed ends each page, which is how pages are counted.
 */
#include "platform/qt/QtServices.h"
#include "support/FormPrinting.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>

#include <algorithm>

namespace quillet {
namespace {

using testing::pdfText;
using testing::TempDir;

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
    // More than two form feeds mean at least three pages.
    EXPECT_GT(std::count(printed.begin(), printed.end(), '\f'), 2);
    EXPECT_NE(printed.find("line 200\n"), std::string::npos);
    // The long line may be wrapped anywhere, so its letters are counted instead of searched for as
    // one piece. No other line contains a w.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), 'w'), 500);
}

TEST(QtPrinter, AJobThatCannotBeWrittenIsReported) {
    TempDir folder;
    // The folder in this path does not exist, so the file cannot be created.
    QtPrinter printer(folder.file("missing folder/job.pdf"));
    EXPECT_EQ(printer.printText("text\r\n"),
              "The document could not be printed: the printer reported an error.");
}

TEST(QtPrinter, WithoutAPrinterInstalledNothingIsPrintedAndTheReasonGiven) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    // Without a file name the job needs an installed printer.
    QtPrinter printer;
    EXPECT_EQ(printer.printText("text\r\n"),
              "No printer is installed, so the document cannot be printed.");
}

} // namespace
} // namespace quillet
