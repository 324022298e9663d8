/*
 * Runs the Edit menu, its shortcut keys, the toolbar buttons and the print commands against real
 * windows. Each test starts the application through the FormTest fixture, puts text into a
 * document window and triggers an action or a key. It then checks the text and what the scripted
 * clipboard, printer, dialog and message box recorded.
 */
#include "support/FormFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace quillet::testing {
namespace {

using EditMenu = FormTest;

// The start is set before the length, because the length is measured from it. The control is
// handed back so that a test can follow its text.
TextControl& openText(frmNotePad* window, const std::string& text, long start, long length) {
    TextControl& control = window->textControl();
    control.setText(text);
    control.setSelStart(start);
    control.setSelLength(length);
    return control;
}

TEST_F(EditMenu, ShortcutKeysRunTheMenuCommandsInsteadOfTheControlsOwn) {
    start();
    frame().activateWindow();
    // Qt runs shortcuts only in an active window, so sending keys any earlier would test nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    frmNotePad* window = active();
    TextControl& text = openText(window, "one two", 4, 3);
    ScintillaEditor& editor = Text1(window);
    editor.setFocus();

    // The editor could copy by itself and give the same clipboard content. Counting the menu
    // action's signal shows that the command took the key, and took it once.
    QSignalSpy copies(&item(window, "mnuECopy"), &QAction::triggered);
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies.count(), 1);
    EXPECT_EQ(services.clipboard.content, "two");

    QSignalSpy cuts(&item(window, "mnuECut"), &QAction::triggered);
    // The word "two" is still selected after the copy, so the cut leaves "one " with its space.
    QTest::keyClick(&editor, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(cuts.count(), 1);
    EXPECT_EQ(text.text(), "one ");

    QSignalSpy pastes(&item(window, "mnuEPaste"), &QAction::triggered);
    text.setSelStart(0);
    QTest::keyClick(&editor, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(pastes.count(), 1);
    EXPECT_EQ(text.text(), "twoone ");

    QSignalSpy deletes(&item(window, "mnuEDelete"), &QAction::triggered);
    // With nothing selected, Delete removes the character after the caret as a whole: both bytes
    // of é go.
    openText(window, "\xc3\xa9t\xc3\xa9", 0, 0);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_EQ(text.text(), "t\xc3\xa9");

    QTest::keyClick(&editor, Qt::Key_X); // ordinary keys stay with the control
    EXPECT_EQ(text.text(), "xt\xc3\xa9");
}

TEST_F(EditMenu, MenuItemsActOnTheActiveDocumentWindow) {
    start();
    frmNotePad* first = active();
    openText(first, "first", 0, 0);
    frame().NewDocument();
    frmNotePad* second = active();
    TextControl& text = openText(second, "ab\r\ncd", 2, 0);

    item(first, "mnuEDelete").trigger(); // a hidden window's menu still acts on the active text
    // The caret stood before the CR LF, and one Delete took both bytes, joining the lines.
    EXPECT_EQ(text.text(), "abcd");
    EXPECT_EQ(first->textControl().text(), "first");

    item(second, "mnuESelectAll").trigger();
    EXPECT_EQ(text.selStart(), 0);
    // The length is four and not six because the line end has just been deleted.
    EXPECT_EQ(text.selLength(), 4);
    item(second, "mnuECopy").trigger();
    EXPECT_EQ(services.clipboard.content, "abcd");
    item(second, "mnuECut").trigger();
    EXPECT_EQ(text.text(), "");
    item(second, "mnuEPaste").trigger();
    EXPECT_EQ(text.text(), "abcd");
}

TEST_F(EditMenu, ToolbarButtonsCutCopyPasteAndPrintTheActiveText) {
    start();
    TextControl& text = openText(active(), "hello world", 6, 5);
    button("SSCommand4").click();
    EXPECT_EQ(services.clipboard.content, "world");
    button("SSCommand3").click();
    EXPECT_EQ(text.text(), "hello ");
    // The caret goes to the front, so the pasted word lands before "hello " and shows where the
    // paste took place.
    text.setSelStart(0);
    button("SSCommand5").click();
    EXPECT_EQ(text.text(), "worldhello ");

    button("SSCommand6").click();
    // The job carries the text as edited, with one line end added.
    EXPECT_EQ(services.printer.jobs, std::vector<std::string>{"worldhello \r\n"});
    item(active(), "PrintText").trigger();
    // The menu command adds a second job to the button's first.
    EXPECT_EQ(services.printer.jobs.size(), 2u);
}

TEST_F(EditMenu, PrintingAnEmptyDocumentSendsOneEmptyLine) {
    start();
    // No text was put in after start(), so the job is just the added line end.
    button("SSCommand6").click();
    EXPECT_EQ(services.printer.jobs, std::vector<std::string>{"\r\n"});
}

TEST_F(EditMenu, PrintFailuresAreReportedAndPrintSetupCancelsQuietly) {
    start();
    services.printer.failure = "No printer is installed, so the document cannot be printed.";
    button("SSCommand6").click();
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, services.printer.failure);

    item(active(), "PrintSetup").trigger();
    EXPECT_EQ(services.dialog.printerDialogs, 1);
    // The one message is that of the failed print; the setup dialog must add none.
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
}

} // namespace
} // namespace quillet::testing
