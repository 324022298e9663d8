/*
 * Drives saving and closing through the menus, the toolbar and the frame's own close, with the
 * file dialog and message box played by services. A test queues the answers before the action that
 * uses them, then looks at the recorded requests and boxes, the bytes on disk, the captions and
 * the recent list. Closing a changed window leads to a question, and its Yes goes on to a save
 * that may itself ask for a path. start() leaves one unchanged untitled window, which is why
 * windows made later are numbered from 2 and the counts include one more.
 */
#include "shell/Captions.h"
#include "support/FormFixture.h"

#include <QToolButton>

namespace quillet::testing {
namespace {

using SaveAndClose = FormTest;

// The title of the question about unsaved text. The write error checked below comes under
// "Quillet" instead.
const std::string kQuestionTitle = "Quillet for Windows95 v1.05";

std::string question(const std::string& caption) {
    return "The text in [" + caption + "] has changed.\r\nDo you want to save the changes?";
}

// A changed window holding text, opened by New.
frmNotePad* changedWindow(frmMDI& frame, const std::string& text) {
    frame.NewDocument();
    // Asked for after NewDocument(), which makes the new window the active one. Setting its text
    // then marks it as changed, and without that a close would ask nothing.
    frmNotePad* window = frame.activeDocument();
    window->textControl().setText(text);
    return window;
}

TEST_F(SaveAndClose, SaveOnAnUntitledWindowAsksForAPathFromTheMenuAndTheToolbar) {
    start();
    frmNotePad* window = changedWindow(frame(), "abc");
    ASSERT_EQ(window->caption(), "Untitled:2");
    // Answers are used in order: the menu's save gets the cancel, the toolbar's save gets the
    // path.
    services.dialog.saveAnswers = {std::nullopt, home.file("a.txt")};
    item(window, "mnuFSave").trigger();
    EXPECT_EQ(window->caption(), "Untitled:2");
    EXPECT_TRUE(changedInSlot(2));
    EXPECT_FALSE(std::filesystem::exists(home.file("a.txt")));

    button("SSCommand7").click();
    ASSERT_EQ(services.dialog.saveRequests.size(), 2u);
    for (const FileDialogRequest& request : services.dialog.saveRequests) {
        // A plain save of an untitled window suggests no name at all, unlike Save As and the save
        // on closing.
        EXPECT_EQ(request.fileName, "");
        EXPECT_EQ(request.filterIndex, 2);
    }
    // The text has no line end of its own; the written file gets a CRLF after it.
    EXPECT_EQ(readFileBytes(home.file("a.txt")), "abc\r\n");
    EXPECT_EQ(window->caption(), captionForPath(home.file("a.txt")));
    EXPECT_FALSE(changedInSlot(2));
    // A plain save leaves the recent list alone even when it has asked for a path; Save As enters
    // its path.
    EXPECT_TRUE(services.settings.list("Recent Files").empty());
}

TEST_F(SaveAndClose, SaveOnASavedWindowWritesItsOwnFileWithoutADialog) {
    start();
    // The lower-case letters matter: the caption shows the name capitalised, so a save that took
    // its path from the caption would miss this file.
    const std::string path = home.file("Mixed Case.txt");
    writeFileBytes(path, "old");
    frame().LoadFileIntoDocument(path);
    activeText().setText("new");
    item(active(), "mnuFSave").trigger();
    EXPECT_TRUE(services.dialog.saveRequests.empty());
    EXPECT_EQ(readFileBytes(path), "new\r\n");
    EXPECT_EQ(active()->caption(), captionForPath(path));
    EXPECT_FALSE(active()->isChanged());
    // No file was made under the capitalised name.
    EXPECT_FALSE(std::filesystem::exists(captionForPath(path)));
}

TEST_F(SaveAndClose, SaveAsOffersTheCurrentPathAndEntersTheRecentList) {
    start();
    const std::string a = home.file("a.txt");
    const std::string b = home.file("b.txt");
    writeFileBytes(a, "text");
    frame().LoadFileIntoDocument(a);
    frmNotePad* window = active();
    services.dialog.saveAnswers = {std::nullopt, b};
    item(window, "mnuFSaveAs").trigger();
    // The cancelled first dialog must not leave an entry.
    EXPECT_TRUE(services.settings.list("Recent Files").empty());
    item(window, "mnuFSaveAs").trigger();
    ASSERT_EQ(services.dialog.saveRequests.size(), 2u);
    // After the cancel the window still has its old path, so the second dialog offers a again.
    EXPECT_EQ(services.dialog.saveRequests[1].fileName, a);
    EXPECT_EQ(services.dialog.saveRequests[1].filterIndex, 2);
    EXPECT_EQ(readFileBytes(b), "text\r\n");
    // Still without a CRLF, which shows that Save As wrote to b only and never touched the file
    // the window came from.
    EXPECT_EQ(readFileBytes(a), "text");
    EXPECT_EQ(window->caption(), captionForPath(b));
    EXPECT_EQ(services.settings.get("Recent Files", "RecentFile1"), b);
    EXPECT_EQ(recentItemCaption(&item(window, "mnuRecentFile1")), b);
    EXPECT_TRUE(item(window, "mnuRecentFile1").isVisible());

    item(changedWindow(frame(), "x"), "mnuFSaveAs").trigger();
    EXPECT_EQ(services.dialog.saveRequests.back().fileName, "Untitled.txt");
}

TEST_F(SaveAndClose, SaveAsEntersThePathEvenWhenTheWriteFails) {
    start();
    // The parent folder does not exist, so the write fails: the window keeps its caption, yet the
    // path is in the recent list.
    const std::string nowhere = home.file("missing/folder/c.txt");
    services.dialog.saveAnswers = {nowhere};
    item(changedWindow(frame(), "x"), "mnuFSaveAs").trigger();
    EXPECT_EQ(services.messageBox.shown.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(active()->caption(), "Untitled:2");
    EXPECT_EQ(services.settings.get("Recent Files", "RecentFile1"), nowhere);
}

TEST_F(SaveAndClose, AnUnchangedWindowClosesWithoutAQuestion) {
    start();
    frame().NewDocument();
    item(active(), "mnuFClose").trigger();
    settle();
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST_F(SaveAndClose, TheCloseQuestionAndItsThreeAnswers) {
    start();
    const std::string saved = home.file("saved.txt");
    writeFileBytes(saved, "before");
    frame().LoadFileIntoDocument(saved);
    frmNotePad* window = active();
    window->textControl().setText("after");

    services.messageBox.answers = {MessageAnswer::Cancel};
    item(window, "mnuFClose").trigger();
    settle();
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    // This refers to an element of the recorded list, so it is read before the next question is
    // added, which could move the elements.
    const auto& box = services.messageBox.shown[0];
    EXPECT_EQ(box.text, question(captionForPath(saved)));
    EXPECT_EQ(box.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.title, kQuestionTitle);
    EXPECT_EQ(captions().size(), 2u);
    EXPECT_EQ(readFileBytes(saved), "before");

    services.messageBox.answers = {MessageAnswer::Yes};
    // Cancel left the window open and changed, so the same pointer can be closed again. After this
    // Yes it must not be used any more.
    closeWindow(window);
    EXPECT_TRUE(services.dialog.saveRequests.empty());
    // Yes writes to the window's own path, so no dialog was needed; the CRLF is added as in a
    // plain save.
    EXPECT_EQ(readFileBytes(saved), "after\r\n");
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});

    frmNotePad* untitled = changedWindow(frame(), "gone");
    services.messageBox.answers = {MessageAnswer::No};
    // No gives the text up: the window goes without a dialog.
    closeWindow(untitled);
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
    EXPECT_TRUE(services.dialog.saveRequests.empty());
}

TEST_F(SaveAndClose, YesOnAnUntitledWindowOffersLowerCaseUntitled) {
    start();
    frmNotePad* window = changedWindow(frame(), "abc");
    services.messageBox.answers = {MessageAnswer::Yes};
    services.dialog.saveAnswers = {home.file("chosen.txt")};
    closeWindow(window);
    EXPECT_EQ(services.messageBox.shown.at(0).text, question("Untitled:2"));
    // The suggested name depends on the way in: "untitled.txt" here, "Untitled.txt" from Save As
    // and an empty name from a plain save.
    EXPECT_EQ(services.dialog.saveRequests.at(0).fileName, "untitled.txt");
    EXPECT_EQ(readFileBytes(home.file("chosen.txt")), "abc\r\n");
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
}

// Yes followed by a cancelled dialog or a failed write would lose the text if the window closed.
TEST_F(SaveAndClose, YesKeepsTheWindowOpenWhenNothingWasWritten) {
    start();
    frmNotePad* window = changedWindow(frame(), "keep me");
    // One Yes for each of the two closes. The first then meets a cancelled dialog, the second a
    // path in a folder that does not exist.
    services.messageBox.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    services.dialog.saveAnswers = {std::nullopt, home.file("no/such/folder.txt")};
    closeWindow(window);
    EXPECT_EQ(captions().size(), 2u);
    closeWindow(window);
    EXPECT_EQ(captions().size(), 2u);
    // Two questions and one write error make three boxes. The cancelled dialog adds none, so the
    // error is the last, at index 2.
    ASSERT_EQ(services.messageBox.shown.size(), 3u);
    EXPECT_EQ(services.messageBox.shown[2].text, "No such file or directory");
    EXPECT_EQ(services.messageBox.shown[2].title, "Quillet");
    EXPECT_EQ(window->textControl().text(), "keep me");
    EXPECT_TRUE(window->isChanged());
}

TEST_F(SaveAndClose, CancelAtTheSecondWindowStopsTheFramesCloseAndKeepsTheFirstWritten) {
    start();
    const std::string first = home.file("first.txt");
    writeFileBytes(first, "1");
    frame().LoadFileIntoDocument(first);
    activeText().setText("one");
    // The third window, after the start-up window and first.txt, hence Untitled:3 in its question.
    changedWindow(frame(), "two");
    bool ended = false;
    QObject::connect(&frame(), &frmMDI::ended, [&] { ended = true; });

    // The unchanged start-up window asks nothing; the two changed ones are asked in turn.
    services.messageBox.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    item(active(), "mnuFExit").trigger();
    settle();
    ASSERT_EQ(services.messageBox.shown.size(), 2u);
    EXPECT_EQ(services.messageBox.shown[0].text, question(captionForPath(first)));
    EXPECT_EQ(services.messageBox.shown[1].text, question("Untitled:3"));
    EXPECT_FALSE(ended);
    // Cancel keeps all three windows, including first.txt, whose Yes had already been carried out.
    EXPECT_EQ(captions().size(), 3u);
    EXPECT_EQ(readFileBytes(first), "one\r\n");

    // A Yes whose dialog is cancelled stops the close as well.
    services.messageBox.answers = {MessageAnswer::Yes};
    // One Yes is enough now: first.txt was written in the round before and no longer counts as
    // changed, so only Untitled:3 asks.
    services.dialog.saveAnswers = {std::nullopt};
    frame().close();
    settle();
    EXPECT_FALSE(ended);
    EXPECT_EQ(captions().size(), 3u);

    services.messageBox.answers = {MessageAnswer::No};
    frame().close();
    settle();
    // ended comes only with a close that goes through; the two stopped attempts above left it
    // unsent.
    EXPECT_TRUE(ended);
    EXPECT_TRUE(frame().documents().allClosed());
}

} // namespace
} // namespace quillet::testing
