/*
 * Drives undo and redo through menu items, key presses and a toolbar button, comparing the
 * window's text byte for byte after each step. A test calls start() first, then openFile(), which
 * puts the bytes on disk and loads them through the frame, so the opened text is the floor that
 * undo may reach. Edits go in through the window's text control or through its Scintilla editor,
 * and both show the same text. Whether something was one step is read from two signs: a single
 * undo restores the earlier text, and the undo item is then greyed. Clipboard contents and message
 * box answers are scripted in the fixture's services before the command that needs them.
 */
#include "shell/FileModule.h"
#include "support/FormFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace quillet::testing {
namespace {

class Undo : public FormTest {
protected:
    // A window of the file's text, as Open leaves it.
    frmNotePad* openFile(const std::string& name, const std::string& bytes) {
        const std::string path = home.file(name);
        writeFileBytes(path, bytes);
        frame().LoadFileIntoDocument(path);
        settle();
        // Read only after settle(), so this is the window that is active once loading has
        // finished.
        return active();
    }
    static bool enabled(const frmNotePad* window, const char* name) {
        return item(window, name).isEnabled();
    }
};

TEST_F(Undo, EachCommandThatChangesTheTextIsOneStepAndUndoRestoresEveryByte) {
    start();
    const std::string original = "caf\xc3\xa9 <P>one two</P>\r\n";
    const struct {
        const char* item;
        long start;
        long length;
    } commands[] = {
        {"HTMLBold", 5, 0},   {"HTMLParagraph", 0, 4}, {"mnuEPaste", 8, 3},
        {"mnuEDelete", 8, 7}, {"mnuECut", 0, 20},
    };
    // The paste row runs before the cut row, so it finds this text whatever the cut puts on the
    // clipboard.
    services.clipboard.content = "pasted text";
    frmNotePad* window = openFile("page.htm", original);
    TextControl& text = window->textControl();
    for (const auto& command : commands) {
        SCOPED_TRACE(command.item);
        text.setSelStart(command.start);
        text.setSelLength(command.length);
        item(window, command.item).trigger();
        // Without a real change the undo check below would prove nothing, so the test stops here.
        ASSERT_NE(text.text(), original);
        const std::string changed = text.text();
        item(window, "mnuEUndo").trigger();
        EXPECT_EQ(text.text(), original);
        // A command recorded as two steps would leave one behind and keep the item enabled.
        EXPECT_FALSE(enabled(window, "mnuEUndo"));
        item(window, "mnuERedo").trigger();
        EXPECT_EQ(text.text(), changed);
        // Puts the original back after the redo, because the next row's offsets are meant for that
        // text.
        item(window, "mnuEUndo").trigger();
    }
}

TEST_F(Undo, ItemsAreGreyedWithNothingToUndoOrRedoAndUndoNeverGoesPastTheOpenedText) {
    start();
    frame().activateWindow();
    // Qt matches shortcuts only in the active window, so Ctrl+Z and Ctrl+Y need this before any
    // key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    frmNotePad* window = openFile("notes.txt", "opened");
    EXPECT_FALSE(enabled(window, "mnuEUndo"));
    EXPECT_FALSE(enabled(window, "mnuERedo"));

    ScintillaEditor& editor = Text1(window);
    editor.setFocus();
    // "opened" is 6 long, so the caret stands at its end and the typing is appended.
    window->textControl().setSelStart(6);
    QTest::keyClicks(&editor, " and typed");
    settle();
    EXPECT_EQ(window->textControl().text(), "opened and typed");
    EXPECT_TRUE(enabled(window, "mnuEUndo"));

    // The keys reach the menu's commands: one run of typing is one step.
    QSignalSpy undos(&item(window, "mnuEUndo"), &QAction::triggered);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    // Scintilla has its own Ctrl+Z binding, and the text alone would not show which of the two
    // handled the key.
    EXPECT_EQ(undos.count(), 1);
    EXPECT_EQ(window->textControl().text(), "opened");
    EXPECT_FALSE(enabled(window, "mnuEUndo"));
    EXPECT_TRUE(enabled(window, "mnuERedo"));
    // An undo with nothing left must change no text and must also keep the redo step, which Ctrl+Y
    // uses next.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->textControl().text(), "opened");
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->textControl().text(), "opened and typed");
}

TEST_F(Undo, UndoAfterSaveMarksTheWindowChangedSoTheCloseQuestionAsks) {
    start();
    frmNotePad* window = openFile("notes.txt", "text");
    window->textControl().setSelStart(4);
    window->textControl().setSelText("!");
    item(window, "mnuFSave").trigger();
    EXPECT_FALSE(window->isChanged());
    // The file ends in a CR LF, yet the undo below gives plain "text", so that line end does not
    // stay in the window.
    EXPECT_EQ(readFileBytes(home.file("notes.txt")), "text!\r\n");

    // The step made before the save can still be undone, and the window then differs from the file
    // on disk.
    item(window, "mnuEUndo").trigger();
    EXPECT_EQ(window->textControl().text(), "text");
    EXPECT_TRUE(window->isChanged());
    // Cancel keeps the window open, which the count of captions at the end confirms.
    services.messageBox.answers = {MessageAnswer::Cancel};
    closeWindow(window);
    ASSERT_FALSE(services.messageBox.shown.empty());
    EXPECT_EQ(services.messageBox.shown.back().text, closeQuestion(window->caption()));
    EXPECT_EQ(captions().size(), 2u); // the start's Untitled window and this one, kept open
}

// Types each character as its own key, letters beyond ASCII included.
void typeKeys(QWidget* widget, const QString& text) {
    // Qt's key codes for letters are those of the capitals, while the event's text carries the
    // real case: "é" goes as key 0xC9 with the text "é".
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
}

// The keys typed over a selection are one step with the selection they replace, in either
// character set; what ends the run of typing (a caret key, a click on a toolbar button) ends the
// step too.
TEST_F(Undo, TypingOverASelectionIsOneStep) {
    start();
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    const struct {
        const char* name;
        std::string bytes;
        QString typed;
        std::string replaced;
    } files[] = {
        {"font.htm", "<FONT FACE=\"Georgia\">", QStringLiteral("Arial"), "<FONT FACE=\"Arial\">"},
        {"latin.txt", "caf\xe9 Georgia", QStringLiteral("\u00e9t\u00e9"), "caf\xe9 \xe9t\xe9"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        frmNotePad* window = openFile(file.name, file.bytes);
        TextControl& text = window->textControl();
        ScintillaEditor& editor = Text1(window);
        editor.setFocus();
        // Gives 12 in font.htm and 5 in latin.txt; the 7 below is the length of "Georgia".
        const long start = static_cast<long>(file.bytes.find("Georgia"));
        text.setSelStart(start);
        text.setSelLength(7);
        typeKeys(&editor, file.typed);
        settle();
        EXPECT_EQ(text.text(), file.replaced);
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text.text(), file.bytes);
        EXPECT_FALSE(enabled(window, "mnuEUndo"));
        settle();
        QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(text.text(), file.replaced);

        // A caret key ends the step: what is typed after it is a step of its own.
        text.setSelStart(start);
        // In font.htm this selects the "A" of "Arial", so the X makes "Xrial" before End moves the
        // caret away.
        text.setSelLength(1);
        QTest::keyClicks(&editor, "X");
        QTest::keyClick(&editor, Qt::Key_End);
        QTest::keyClicks(&editor, "!");
        settle();
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        // Only the "!" has gone; had the two runs merged, this undo would already have brought the
        // replaced letter back.
        EXPECT_EQ(text.text().substr(start, 1), "X");
        settle();
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text.text(), file.replaced);
    }

    // A toolbar button takes no focus from the text, yet its Paste is a step of its own.
    frmNotePad* window = active();
    TextControl& text = window->textControl();
    services.clipboard.content = "pasted";
    text.setSelStart(0);
    text.setSelLength(1);
    QTest::keyClicks(&Text1(window), "[");
    QTest::mouseClick(&button("SSCommand5"), Qt::LeftButton);
    EXPECT_EQ(text.text().substr(0, 7), "[pasted");
    settle();
    item(window, "mnuEUndo").trigger();
    // The "[" took the place of the "c" of "caf", so with the paste undone the text begins "[a";
    // the next undo brings the "c" back.
    EXPECT_EQ(text.text().substr(0, 2), "[a");
    settle();
    item(window, "mnuEUndo").trigger();
    EXPECT_EQ(text.text(), "caf\xe9 \xe9t\xe9");
}

} // namespace
} // namespace quillet::testing
