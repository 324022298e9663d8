#include "support/FormFixture.h"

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
        QTRY_COMPARE_WITH_TIMEOUT(field(name), expected, 5000);
    }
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

} // namespace
} // namespace quillet::testing
