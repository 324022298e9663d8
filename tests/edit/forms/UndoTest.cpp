/*
 * Checks undo and redo through the menu items and their keys, on text loaded from a file. Each
 * test opens a file in a window, changes the text by command, typing or direct insertion, then
 * compares the bytes and the enabled state of the items after each step. The opened text is the
 * floor: undo gets back to it and no further. The last test ties undo to saving and to the
 * question asked on closing.
 */
#include "shell/FileModule.h"
#include "support/FormFixture.h"

#include <QSignalSpy>
#include <QTest>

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
        return active();
    }
    static bool enabled(const frmNotePad* window, const char* name) {
        return item(window, name).isEnabled();
    }
};

TEST_F(Undo, EachCommandThatChangesTheTextIsOneStepAndUndoRestoresEveryByte) {
    start();
    const std::string original = "caf\xc3\xa9 <P>one two</P>\r\n";
    // Starts and lengths are byte offsets into original, where the accented letter fills bytes 3
    // and 4. Bold goes in right after it, and Cut's 20 bytes leave only the final CR LF.
    const struct {
        const char* item;
        long start;
        long length;
    } commands[] = {
        {"HTMLBold", 5, 0},   {"HTMLParagraph", 0, 4}, {"mnuEPaste", 8, 3},
        {"mnuEDelete", 8, 7}, {"mnuECut", 0, 20},
    };
    services.clipboard.content = "pasted text";
    frmNotePad* window = openFile("page.htm", original);
    TextControl& text = window->textControl();
    for (const auto& command : commands) {
        SCOPED_TRACE(command.item);
        text.setSelStart(command.start);
        text.setSelLength(command.length);
        item(window, command.item).trigger();
        // Stops here if the command did nothing, as the undo checks below would then prove nothing
        // about it.
        ASSERT_NE(text.text(), original);
        const std::string changed = text.text();
        item(window, "mnuEUndo").trigger();
        EXPECT_EQ(text.text(), original);
        // Undo is greyed after one use, so the command made a single step and opening the file
        // made none.
        EXPECT_FALSE(enabled(window, "mnuEUndo"));
        item(window, "mnuERedo").trigger();
        EXPECT_EQ(text.text(), changed);
        // Back to the original text, since the next command's offsets refer to it.
        item(window, "mnuEUndo").trigger();
    }
}

TEST_F(Undo, ItemsAreGreyedWithNothingToUndoOrRedoAndUndoNeverGoesPastTheOpenedText) {
    start();
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    frmNotePad* window = openFile("notes.txt", "opened");
    EXPECT_FALSE(enabled(window, "mnuEUndo"));
    EXPECT_FALSE(enabled(window, "mnuERedo"));

    ScintillaEditor& editor = Text1(window);
    editor.setFocus();
    // The caret goes to the end of "opened", so the typed keys are appended.
    window->textControl().setSelStart(6);
    QTest::keyClicks(&editor, " and typed");
    settle();
    EXPECT_EQ(window->textControl().text(), "opened and typed");
    EXPECT_TRUE(enabled(window, "mnuEUndo"));

    // The keys reach the menu's commands: one run of typing is one step.
    QSignalSpy undos(&item(window, "mnuEUndo"), &QAction::triggered);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undos.count(), 1);
    EXPECT_EQ(window->textControl().text(), "opened");
    EXPECT_FALSE(enabled(window, "mnuEUndo"));
    EXPECT_TRUE(enabled(window, "mnuERedo"));
    // A second Ctrl+Z finds nothing to undo and must not empty the window by taking back the load.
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
    // Saving adds a CR LF that the window's text does not have, which is why undo below gives
    // plain "text".
    EXPECT_EQ(readFileBytes(home.file("notes.txt")), "text!\r\n");

    // Undo steps back past the save: the window holds "text" while the file holds "text!", so it
    // must count as changed again.
    item(window, "mnuEUndo").trigger();
    EXPECT_EQ(window->textControl().text(), "text");
    EXPECT_TRUE(window->isChanged());
    // Cancel keeps the window open, so its caption can still be read for the expected question and
    // it still counts among the captions.
    services.messageBox.answers = {MessageAnswer::Cancel};
    closeWindow(window);
    ASSERT_FALSE(services.messageBox.shown.empty());
    EXPECT_EQ(services.messageBox.shown.back().text, closeQuestion(window->caption()));
    EXPECT_EQ(captions().size(), 2u); // the start's Untitled window and this one, kept open
}

} // namespace
} // namespace quillet::testing
