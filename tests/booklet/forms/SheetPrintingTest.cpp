/*
 * Drives the booklet print dialog over text files and checks what reaches a PDF, the print preview
 * and the message box. The fixture writes a five-page file and opens the dialog on it; a test then
 * clicks a button and reads the outcome from the fixture's recorders or from the text taken back
 * out of the PDF. That text is cut into sheet sides at form feeds and into non-blank rows, which
 * are compared with the expected pages.
 */
#include "booklet/forms/BookPrint.h"
#include "support/ExpectedBooklet.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <sstream>

namespace quillet::testing {
namespace {

// std::getline yields no piece after a final separator, so "a\fb\f" gives two pieces, not three.
// Empty pieces between separators are kept, and empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

// The rows of a PDF page that hold any text.
std::vector<std::string> textRows(const std::string& page) {
    std::vector<std::string> rows;
    for (const std::string& row : split(page, '\n'))
        if (row.find_first_not_of(' ') != std::string::npos)
            rows.push_back(row);
    return rows;
}

bool holds(const std::string& row, const std::string& text) {
    return row.find(text) != std::string::npos;
}

class SheetPrintingTest : public FormTest {
protected:
    SheetPrintingTest() {
        start();
        writeFileBytes(path, document.content);
        dialog = BookPrint::showFor(frame(), path, TextEncoding::Utf8);
        child<QLineEdit>(dialog, "Text1").setText("notes");
    }

    QPushButton& button(const char* name) { return child<QPushButton>(dialog, name); }

    // The print preview the dialog opened, once it has its pages.
    QPrintPreviewWidget* previewWith(int pages) {
        // Looked up again on each poll, since the preview may appear only while qWaitFor runs the
        // event loop. On timeout the caller gets null, even if a preview with another page count
        // is open.
        QPrintPreviewWidget* widget = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            auto* preview = dialog->findChild<QPrintPreviewDialog*>();
            widget = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
            return widget && widget->pageCount() == pages;
        });
        return shown ? widget : nullptr;
    }

    FivePageDocument document = fivePageDocument();
    std::string path = home.file("five.txt");
    BookPrint* dialog = nullptr;
};

TEST_F(SheetPrintingTest, OtherPrinterPrintsTheSheetSidesInPassOrderToAPdfFile) {
    printDialogs.pdfFile = home.file("booklet.pdf");
    button("cmdOtherPrinter").click();
    ASSERT_EQ(printDialogs.printDialogs, 1);
    // A file has no paper to put back: both passes go into it, as the preview shows them.
    EXPECT_TRUE(services.messageBox.shown.empty());

    const std::vector<std::string> sides = split(pdfText(printDialogs.pdfFile), '\f');
    // Five pages fill two sheets of four halves, leaving 6, 7 and 8 empty. The first pass prints
    // the fronts, 8 with 1 and 6 with 3; the second prints the backs in reverse sheet order, 4
    // with 5 and 2 with 7.
    ASSERT_EQ(sides.size(), 4u);
    // Left | right page of each side in print order; 0 is an empty half.
    const std::vector<std::pair<int, int>> pages = {{0, 1}, {0, 3}, {4, 5}, {2, 0}};
    const std::vector<std::string> names = {"first", "second", "third", "fourth", "fifth"};
    for (std::size_t s = 0; s < sides.size(); ++s) {
        SCOPED_TRACE("side " + std::to_string(s + 1));
        const std::vector<std::string> rows = textRows(sides[s]);
        std::size_t longest = 0;
        for (const int page : {pages[s].first, pages[s].second}) {
            if (page == 0)
                continue;
            const std::size_t lines = split(document.pages[page - 1], '\n').size();
            longest = std::max(longest, lines);
            // Row 0 is the header, so rows[line] can be indexed up to lines only if there is one
            // row more.
            ASSERT_GT(rows.size(), lines);
            EXPECT_TRUE(holds(rows[0], "Page " + std::to_string(page))) << rows[0];
            EXPECT_TRUE(holds(rows[0], "NOTES")) << rows[0];
            EXPECT_TRUE(holds(rows[0], kHeaderDate)) << rows[0];
            // Every line of the page on its own row, in order, all in this half.
            for (std::size_t line = 1; line <= lines; ++line)
                EXPECT_TRUE(holds(rows[line], names[page - 1] + " line " + std::to_string(line)))
                    << rows[line];
        }
        // Both halves share their rows, so the longer page plus the header sets the height. A half
        // printed on rows of its own would raise the count.
        EXPECT_EQ(rows.size(), longest + 1);
        if (pages[s].first != 0 && pages[s].second != 0) {
            // The left half's page comes first on a row.
            EXPECT_LT(rows[0].find("Page 4"), rows[0].find("Page 5"));
            EXPECT_LT(rows[1].find("fourth line 1"), rows[1].find("fifth line 1"));
        }
    }
    // The first page's 66 lines fill its half.
    EXPECT_TRUE(holds(textRows(sides[0])[66], "first line 66"));
}

// The dialog was opened with Utf8 before either content was written, and it stays open between the
// two clicks. Both rounds can pass only if the file is read, and its encoding settled, after the
// click.
TEST_F(SheetPrintingTest, PageTextIsReadInTheDocumentsEncoding) {
    // Windows-1252 bytes, then the same words in UTF-8.
    for (const std::string& content :
         {std::string("na\xefve caf\xe9\r\n"), std::string("na\xc3\xafve caf\xc3\xa9\r\n")}) {
        writeFileBytes(path, content);
        printDialogs.pdfFile = home.file("booklet.pdf");
        button("cmdOtherPrinter").click();
        const std::vector<std::string> rows = textRows(pdfText(printDialogs.pdfFile));
        ASSERT_GE(rows.size(), 2u);
        EXPECT_TRUE(holds(rows[1], "na\xc3\xafve caf\xc3\xa9")) << rows[1];
    }
}

// No pdfFile is set here, which is how this test has the dialog cancelled. The dialog still counts
// as shown once.
TEST_F(SheetPrintingTest, ACancelledPrintDialogPrintsNothing) {
    button("cmdOtherPrinter").click();
    EXPECT_EQ(printDialogs.printDialogs, 1);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST_F(SheetPrintingTest, AMissingFileIsReportedWithTheJobsMessage) {
    // button() searches whatever dialog points to, so this reassignment sends the clicks below to
    // the new dialog. Each click must add one message.
    dialog = BookPrint::showFor(frame(), home.file("no folder/five.txt"), TextEncoding::Utf8);
    button("cmdPreview").click();
    button("cmdOtherPrinter").click();
    ASSERT_EQ(services.messageBox.shown.size(), 2u);
    for (const auto& box : services.messageBox.shown) {
        EXPECT_EQ(box.text, "*** Error ***\r\nThat path doesn't exist.");
        EXPECT_EQ(box.title, "ERROR");
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
    }
    EXPECT_EQ(printDialogs.printDialogs, 0);
    EXPECT_EQ(printDialogs.previews, 0);
}

TEST_F(SheetPrintingTest, PreviewShowsEverySheetSide) {
    button("cmdPreview").click();
    EXPECT_EQ(printDialogs.previews, 1);
    QPrintPreviewWidget* preview = previewWith(4);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->orientation(), QPageLayout::Landscape);
}

// How long the event loop waits meanwhile is bench/booklet_sheets' figure.
TEST_F(SheetPrintingTest, AFiveHundredTwelvePageDocumentPreviewsEverySheetSide) {
    std::string text;
    for (int line = 1; line <= 512 * 66; ++line)
        text += "line " + std::to_string(line) + " of a long document\r\n";
    writeFileBytes(path, text);
    // The click is queued and runs inside the wait of previewWith, so building the pages is part
    // of what is waited for. The button as context object drops the click if it is destroyed
    // first.
    QTimer::singleShot(0, &button("cmdPreview"), &QPushButton::click);
    // 512 pages at four to a sheet make 128 sheets, so 256 sides.
    QPrintPreviewWidget* preview = previewWith(256);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(printDialogs.previews, 1);
}

} // namespace
} // namespace quillet::testing
