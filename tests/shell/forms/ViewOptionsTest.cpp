/*
 * Switches the view options through a document window's menu items and checks that the change
 * reaches the open windows, windows opened later and the saved settings. The editors are read back
 * with raw Scintilla messages and the status bar through its labels, so the checks don't rest on
 * the menu's check marks alone. Each test calls start() first, because it makes the frame that the
 * helpers read. After frame_.reset(), another start() stands for the program's next run with the
 * same settings.
 */
#include "support/FormFixture.h"

#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace quillet::testing {
namespace {

class ViewOptions : public FormTest {
protected:
    QString field(const char* name) {
        return child<QLabel>(frame_.get(), QLatin1String(name)).text();
    }
    // Waits for the status bar to show what the document's text says, once it has settled.
    void waitForStatus(const char* name, const QString& expected) {
        // The macro reads the label again and again, handling events in between, until it matches
        // or five seconds are over; a single comparison could come before the update.
        QTRY_COMPARE_WITH_TIMEOUT(field(name), expected, 5000);
    }
    // Asks for margin 0, where the line numbers stand; a width of 0 means that no numbers are
    // drawn.
    static int marginWidth(const frmNotePad* window) {
        return static_cast<int>(
            Text1(window).SendScintilla(ScintillaEditor::SCI_GETMARGINWIDTHN, 0UL));
    }
};

TEST_F(ViewOptions, AreOffAtFirstSoTheDesignedLookStays) {
    start();
    EXPECT_FALSE(frame().statusBar()->isVisible());
    EXPECT_EQ(marginWidth(active()), 0);
    EXPECT_EQ(Text1(active()).wrapMode(), ScintillaEditor::WrapNone);
    for (const char* name : {"mnuOLineNumbers", "mnuOStatusBar", "mnuOWordWrap"}) {
        EXPECT_TRUE(item(active(), name).isCheckable()) << name;
        EXPECT_FALSE(item(active(), name).isChecked()) << name;
    }
}

TEST_F(ViewOptions, LineNumbersAndWordWrapFollowInEveryWindowAndAreKept) {
    start();
    frmNotePad* first = active();
    std::string lines;
    for (int i = 1; i <= 120; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    first->textControl().setText(lines);
    frame().NewDocument();
    frmNotePad* second = active();

    // Both items belong to the second window, so what the first one shows below cannot have come
    // from its own menu.
    item(second, "mnuOLineNumbers").trigger();
    item(second, "mnuOWordWrap").trigger();
    EXPECT_GT(marginWidth(first), marginWidth(second)); // 121 lines need a digit more than 1
    EXPECT_GT(marginWidth(second), 0);
    EXPECT_EQ(Text1(first).wrapMode(), ScintillaEditor::WrapWord);
    EXPECT_TRUE(item(first, "mnuOWordWrap").isChecked());
    EXPECT_EQ(first->textControl().text(), lines);
    EXPECT_EQ(services.settings.get("Options", "LineNumbers"), "1");
    EXPECT_EQ(services.settings.get("Options", "WordWrap"), "1");

    frame().NewDocument();
    EXPECT_GT(marginWidth(active()), 0);
    item(active(), "mnuOLineNumbers").trigger();
    EXPECT_EQ(marginWidth(first), 0);
    EXPECT_EQ(services.settings.get("Options", "LineNumbers"), "0");
}

TEST_F(ViewOptions, TheStatusBarShowsTheCaretTheCharacterSetTheLineEndsAndTheTypingMode) {
    start();
    item(active(), "mnuOStatusBar").trigger();
    EXPECT_TRUE(frame().statusBar()->isVisible());
    EXPECT_EQ(services.settings.get("Options", "StatusBar"), "1");

    frame().openDocumentWindow("PAGE.HTM", "", "a\r\nb\xc3\xa9\tc");
    // The text has 8 bytes, two of them for é, so 9 lies past its end. Column 5 is the place just
    // after c.
    activeText().setSelStart(9);
    settle();
    EXPECT_EQ(field("StatusCaret"), "Ln 2, Col 5"); // b, é, a tab and c are one column each
    waitForStatus("StatusEncoding", "UTF-8");
    waitForStatus("StatusLineEnds", "CR LF");
    EXPECT_EQ(field("StatusMode"), "INS");

    frame().openDocumentWindow("OLD.TXT", "", "a\nb\xe9\nc");
    activeText().setSelStart(4);
    settle();
    EXPECT_EQ(field("StatusCaret"), "Ln 2, Col 3");

    // A byte-order mark is no column, as in the page check's list.
    frame().openDocumentWindow("BOM.HTM", "",
                               "\xef\xbb\xbf"
                               "ab");
    // Offset 4 is the mark's three bytes plus the a, so one column has been passed and 2 is shown.
    for (const auto& [caret, shown] : {std::pair{0, "Ln 1, Col 1"}, std::pair{4, "Ln 1, Col 2"}}) {
        activeText().setSelStart(caret);
        settle();
        EXPECT_EQ(field("StatusCaret"), shown);
    }
    waitForStatus("StatusEncoding", "Windows-1252");
    waitForStatus("StatusLineEnds", "LF");
    activeText().setSelText("\r\n");
    waitForStatus("StatusLineEnds", "Mixed");

    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    Text1(active()).setFocus();
    QTest::keyClick(&Text1(active()), Qt::Key_Insert);
    QTRY_COMPARE(field("StatusMode"), QStringLiteral("OVR"));
}

// Whether every pixel the control draws for the bytes from start to end of the first line is the
// page's colour: true for blanks shown as nothing.
bool drawnBlank(frmNotePad* window, long start, long end) {
    ScintillaEditor& editor = Text1(window);
    QCoreApplication::processEvents();
    const QImage shot = editor.viewport()->grab().toImage();
    const long paper = editor.SendScintilla(ScintillaEditor::SCI_STYLEGETBACK, 0UL);
    // Scintilla packs a colour with red in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
    const QColor page(static_cast<int>(paper & 0xff), static_cast<int>((paper >> 8) & 0xff),
                      static_cast<int>((paper >> 16) & 0xff));
    const auto x = [&](long position) {
        return static_cast<int>(
            editor.SendScintilla(ScintillaEditor::SCI_POINTXFROMPOSITION, 0UL, position));
    };
    const int top =
        static_cast<int>(editor.SendScintilla(ScintillaEditor::SCI_POINTYFROMPOSITION, 0UL, start));
    const int height = static_cast<int>(editor.SendScintilla(ScintillaEditor::SCI_TEXTHEIGHT, 0UL));
    // Scintilla's points are logical pixels and the image has device pixels: at a ratio of 2, a
    // blank from x 10 to 18 covers image columns 20 to 35.
    const qreal ratio = shot.devicePixelRatio();
    // The column at end is left out, as it belongs to the next character. With start equal to end
    // no pixel is examined and the result is true.
    for (int px = static_cast<int>(x(start) * ratio); px < static_cast<int>(x(end) * ratio); ++px)
        for (int py = static_cast<int>(top * ratio); py < static_cast<int>((top + height) * ratio);
             ++py)
            if (shot.pixelColor(px, py) != page)
                return false;
    return true;
}

TEST_F(ViewOptions, ShowWhitespaceAndLineEndsIsOffAtFirstThenDrawsBlanksInEveryWindowAndIsKept) {
    start();
    frmNotePad* first = active();
    // The a is at offset 0, a space at 1, the tab at 2, two spaces at 3 and 4, and b at 5; the
    // ranges given to drawnBlank below rely on this.
    first->textControl().setText("a \t  b\r\nc");
    EXPECT_FALSE(item(first, "mnuOShowWhitespace").isChecked());
    EXPECT_EQ(Text1(first).SendScintilla(ScintillaEditor::SCI_GETVIEWWS), 0);
    EXPECT_EQ(Text1(first).SendScintilla(ScintillaEditor::SCI_GETVIEWEOL), 0);
    EXPECT_TRUE(drawnBlank(first, 1, 5));
    // The split gives this window a second editor, which has to follow the option as well.
    first->splitView(SplitView::Split::Stacked);
    frame().NewDocument();

    item(active(), "mnuOShowWhitespace").trigger();
    EXPECT_EQ(services.settings.get("Options", "ShowWhitespace"), "1");
    for (frmNotePad* window : {first, active()}) {
        EXPECT_EQ(Text1(window).SendScintilla(ScintillaEditor::SCI_GETVIEWWS),
                  static_cast<long>(ScintillaEditor::SCWS_VISIBLEALWAYS));
        EXPECT_EQ(Text1(window).SendScintilla(ScintillaEditor::SCI_GETVIEWEOL), 1);
    }
    EXPECT_EQ(child<ScintillaEditor>(first, QStringLiteral("secondView"))
                  .SendScintilla(ScintillaEditor::SCI_GETVIEWEOL),
              1);
    first->unsplitView();
    EXPECT_FALSE(drawnBlank(first, 1, 2)); // a space's dot
    EXPECT_FALSE(drawnBlank(first, 2, 3)); // the tab's arrow
    EXPECT_EQ(first->textControl().text(), "a \t  b\r\nc");
    first->refreshCommands();
    EXPECT_TRUE(item(first, "mnuOShowWhitespace").isChecked());

    frame().NewDocument();
    EXPECT_EQ(Text1(active()).SendScintilla(ScintillaEditor::SCI_GETVIEWEOL), 1);
    item(active(), "mnuOShowWhitespace").trigger();
    EXPECT_EQ(Text1(first).SendScintilla(ScintillaEditor::SCI_GETVIEWWS), 0);
    EXPECT_TRUE(drawnBlank(first, 1, 5));
    EXPECT_EQ(services.settings.get("Options", "ShowWhitespace"), "0");

    // The last toggle saved "0", so "1" is written by hand here. The new frame can then show
    // blanks only by reading the setting, as no item is triggered after its start.
    services.settings.save("Options", "ShowWhitespace", "1");
    frame_.reset();
    start();
    EXPECT_EQ(Text1(active()).SendScintilla(ScintillaEditor::SCI_GETVIEWWS),
              static_cast<long>(ScintillaEditor::SCWS_VISIBLEALWAYS));
}

} // namespace
} // namespace quillet::testing
