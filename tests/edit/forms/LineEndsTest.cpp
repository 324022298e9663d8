/*
 * Checks which line end Enter inserts, and that converting, undoing and redoing keep Enter, the
 * Line Ends menu and the status bar in agreement. Documents come from files written byte for byte
 * into the test's home folder, since the line ends as read decide the result. enterAtTheEnd leaves
 * its line end in the text, so a test that goes on with the same window has to undo that step
 * before it undoes a conversion.
 */
#include "support/FormFixture.h"

#include <QLabel>
#include <QTest>

namespace quillet::testing {
namespace {

class LineEndsTest : public FormTest {
protected:
    // Returns the active window, which after the load is the one showing the file.
    frmNotePad* openFile(const std::string& name, const std::string& bytes) {
        writeFileBytes(home.file(name), bytes);
        frame().LoadFileIntoDocument(home.file(name));
        settle();
        return active();
    }
    // The bytes Enter puts in at the end of the window's text.
    static std::string enterAtTheEnd(frmNotePad* window) {
        // Whatever follows the old length is what the key put in, which works because the caret is
        // moved to the very end first.
        TextControl& text = window->textControl();
        const std::string before = text.text();
        text.setSelStart(text.textLength());
        QTest::keyClick(&Text1(window), Qt::Key_Return);
        return text.text().substr(before.size());
    }
    QString lineEndsField() {
        return child<QLabel>(frame_.get(), QStringLiteral("StatusLineEnds")).text();
    }
    static bool checked(frmNotePad* window, const char* name) {
        // Sends the signal that opening the menu would send, so the check mark is read as a user
        // would find it.
        emit child<QMenu>(window, "mnuELineEnds").aboutToShow();
        return item(window, name).isChecked();
    }
};

TEST_F(LineEndsTest, EnterInsertsTheFirstLineEndOfTheTextAsReadAndCrLfInANewOne) {
    start();
    // The first line end decides, not the commonest or the last: "a\r\nb\r" gives CR LF, and
    // "a\rb\r\n" gives CR. A text without any, such as "abc" or the empty one, gives CR LF.
    const struct {
        const char* name;
        std::string bytes;
        std::string inserted;
    } files[] = {
        {"unix.txt", "a\nb\r\n", "\n"},     {"dos.txt", "a\r\nb\n", "\r\n"},
        {"mac.txt", "a\rb\r\n", "\r"},      {"only-cr.txt", "\r", "\r"},
        {"only-lf.txt", "\n", "\n"},        {"final-cr.txt", "a\r\nb\r", "\r\n"},
        {"lone-cr.txt", "a\rb", "\r"},      {"none.txt", "abc", "\r\n"},
        {"page.html", "<P>\n</P>\n", "\n"}, {"empty.txt", "", "\r\n"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(enterAtTheEnd(openFile(file.name, file.bytes)), file.inserted);
    }
    // Text handed over directly, without a file, follows the same rule.
    frame().openDocumentWindow("OLD.TXT", "", "x\ny\r\n");
    EXPECT_EQ(enterAtTheEnd(active()), "\n");
    frame().NewDocument();
    EXPECT_EQ(enterAtTheEnd(active()), "\r\n");
}

TEST_F(LineEndsTest, EditLineEndsConvertsTheWholeTextInOneUndoStepAndTheStatusBarSaysTheNewKind) {
    start();
    item(active(), "mnuOStatusBar").trigger();
    // One line end of each kind. The status bar calls that "Mixed", while the menu checks CR LF,
    // the first of them.
    const std::string mixed = "a\r\nb\nc\rd";
    frmNotePad* window = openFile("mixed.txt", mixed);
    TextControl& text = window->textControl();
    // The field may follow the text with a delay, so the comparison is repeated for up to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(lineEndsField(), QStringLiteral("Mixed"), 5000);
    EXPECT_TRUE(checked(window, "mnuELineEndsCrLf"));

    const struct {
        const char* item;
        std::string text;
        QString field;
        std::string enter;
    } kinds[] = {
        {"mnuELineEndsLf", "a\nb\nc\nd", QStringLiteral("LF"), "\n"},
        {"mnuELineEndsCr", "a\rb\rc\rd", QStringLiteral("CR"), "\r"},
        {"mnuELineEndsCrLf", "a\r\nb\r\nc\r\nd", QStringLiteral("CR LF"), "\r\n"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.item);
        text.setSelStart(0);
        item(window, kind.item).trigger();
        EXPECT_EQ(text.text(), kind.text);
        QTRY_COMPARE_WITH_TIMEOUT(lineEndsField(), kind.field, 5000);
        EXPECT_TRUE(checked(window, kind.item));
        // One undo has to bring back all three kinds of line end, and one redo has to convert them
        // again.
        item(window, "mnuEUndo").trigger();
        EXPECT_EQ(text.text(), mixed);
        item(window, "mnuERedo").trigger();
        EXPECT_EQ(text.text(), kind.text);
        EXPECT_EQ(enterAtTheEnd(window), kind.enter);
        // The first undo removes the Enter just typed, the second the conversion. The next kind
        // needs the mixed text to start from, hence the ASSERT.
        item(window, "mnuEUndo").trigger();
        item(window, "mnuEUndo").trigger();
        ASSERT_EQ(text.text(), mixed);
    }
}

// Undo and Redo bring back the text's line ends, and Enter, the menu's check and the status bar
// follow them.
TEST_F(LineEndsTest, AfterUndoAndRedoEnterInsertsTheLineEndTheTextHasAgain) {
    start();
    item(active(), "mnuOStatusBar").trigger();
    // Here convert names the item to trigger and before the item checked for the file as read. For
    // unix.txt, "a\nb\n" becomes "a\r\nb\r\n", and undoing has to return the menu, the field and
    // Enter to LF.
    const struct {
        const char* name;
        std::string bytes;
        const char* convert;
        const char* before;
        QString field;
        std::string enter;
    } files[] = {
        {"unix.txt", "a\nb\n", "mnuELineEndsCrLf", "mnuELineEndsLf", QStringLiteral("LF"), "\n"},
        {"dos.txt", "a\r\nb", "mnuELineEndsCr", "mnuELineEndsCrLf", QStringLiteral("CR LF"),
         "\r\n"},
        {"mac.txt", "a\rb", "mnuELineEndsLf", "mnuELineEndsCr", QStringLiteral("CR"), "\r"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        frmNotePad* window = openFile(file.name, file.bytes);
        TextControl& text = window->textControl();
        item(window, file.convert).trigger();
        const std::string converted = text.text();
        const std::string convertedEnter = enterAtTheEnd(window);
        // Takes back the Enter typed after the conversion; the next undo takes back the conversion
        // itself.
        item(window, "mnuEUndo").trigger();

        item(window, "mnuEUndo").trigger();
        ASSERT_EQ(text.text(), file.bytes);
        EXPECT_TRUE(checked(window, file.before));
        QTRY_COMPARE_WITH_TIMEOUT(lineEndsField(), file.field, 5000);
        // Redoes the conversion but not the Enter, so the text equals converted, which was read
        // before that key.
        item(window, "mnuERedo").trigger();
        ASSERT_EQ(text.text(), converted);
        EXPECT_TRUE(checked(window, file.convert));
        EXPECT_EQ(enterAtTheEnd(window), convertedEnter);
        // Enter and conversion are undone once more, so that the last check sees Enter on the text
        // as it was read.
        item(window, "mnuEUndo").trigger();
        item(window, "mnuEUndo").trigger();
        ASSERT_EQ(text.text(), file.bytes);
        EXPECT_EQ(enterAtTheEnd(window), file.enter);
    }
}

} // namespace
} // namespace quillet::testing
