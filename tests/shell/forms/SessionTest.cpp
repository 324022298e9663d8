/*
 * Checks what the program keeps of its open files from one run to the next: their order, places,
 * carets, selections, first lines and folds. A test starts the program, opens files, ends it so
 * that the session file is written, and starts it again to look at the windows that return.
 * Settings, home and state folders outlast the frame and carry the data between the runs. Some
 * tests write or edit the session file by hand in between, and others add a second frame or the
 * recovery of unsaved text. Answers to message boxes are queued before the step that asks.
 */
#include "platform/qt/ScintillaEditor.h"
#include "shell/Captions.h"
#include "shell/SessionFile.h"
#include "support/Controls.h"
#include "support/FormFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace quillet::testing {
namespace {

using Sci = ScintillaEditor;

class Sessions : public FormTest {
protected:
    // Saved before any start(), so that the first frame of a test already finds the option on. A
    // test that needs it off saves over it before its own start().
    Sessions() { services.settings.save("Options", "ReopenLastSession", "1"); }

    std::string sessionFile() { return state.file("Quillet") + "/session"; }
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = home.file(name);
        writeFileBytes(path, text);
        return path;
    }
    std::string captionOf(const std::string& name) { return captionForPath(home.file(name)); }
    // Talks to the window's editor in Scintilla's own terms: positions are bytes and lines count
    // from 0.
    long send(frmNotePad* window, unsigned int message, unsigned long w = 0, long l = 0) {
        return Text1(window).SendScintilla(message, w, l);
    }
    // Ends the program as its close box does, then starts it again.
    void restart(const std::vector<std::string>& commandLine = {}) {
        // close() comes before reset(), so that the program goes through its own ending, close
        // questions included, while its windows still stand. A window with changed text needs its
        // answer queued before this call.
        frame().close();
        settle();
        frame_.reset();
        settle();
        start(commandLine);
    }
    QMdiArea& area() { return child<QMdiArea>(&frame(), "mdiArea"); }
    // The place of the window in the slot, as the session writes it.
    std::string placeOf(int slot) {
        // The document sits inside a sub window, and that parent is what has a place in the area.
        // A window at 10, 20 of 300 by 200 gives "10,20,300,200". It has to be asked before the
        // close, while the window still exists.
        const QRect r = documentInSlot(slot)->parentWidget()->geometry();
        return std::to_string(r.left()) + "," + std::to_string(r.top()) + "," +
               std::to_string(r.width()) + "," + std::to_string(r.height());
    }
};

// A page whose <div> on line 2 folds its three lines, and many lines after it.
std::string manyLines(int count) {
    std::string text = "<html>\r\n<body>\r\n<div>\r\n<p>a</p>\r\n<p>b</p>\r\n</div>\r\n";
    for (int i = 0; i < count; ++i)
        text += "<p>line " + std::to_string(i) + "</p>\r\n";
    return text + "</body>\r\n</html>\r\n";
}

TEST_F(Sessions, TheFilesComeBackInTheirOrderWithCaretSelectionViewAndTheActiveOne) {
    // Without folding the page would have no fold to contract below, so the option is set before
    // the window is made.
    services.settings.save("Options", "Folding", "1");
    const std::string page = file("page.html", manyLines(200));
    const std::string notes = file("notes.txt", "first\r\nsecond\r\nthird\r\n");
    const std::string other = file("other.txt", "x");
    start();
    for (const std::string& path : {page, notes, other})
        frame().LoadFileIntoDocument(path);
    // Index 0 is the empty window of the start, so the page is at 1 here and at 0 after the
    // restart.
    frmNotePad* pageWindow = frame().notePads()[1];
    send(pageWindow, Sci::SCI_COLOURISE, 0, -1);
    send(pageWindow, Sci::SCI_FOLDLINE, 2, Sci::SC_FOLDACTION_CONTRACT);
    send(pageWindow, Sci::SCI_SETSEL, 60, 40);
    // Comes after the selection, because SCI_SETSEL scrolls the caret into view and would undo the
    // scroll.
    send(pageWindow, Sci::SCI_SETFIRSTVISIBLELINE, 30);
    frmNotePad* notesWindow = frame().notePads()[2];
    // "first" and its line end take 7 bytes, so the caret is at the start of "second" and the
    // anchor two letters further on.
    send(notesWindow, Sci::SCI_SETSEL, 9, 7);
    // Neither the first nor the last file opened is the active one, so opening the files in order
    // would not by itself bring the right window to the front.
    frame().activateDocument(*notesWindow);
    settle();

    restart();
    // The empty window of the start gave way, and no message was shown.
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf("page.html"), captionOf("notes.txt"),
                                                    captionOf("other.txt")}));
    EXPECT_TRUE(services.messageBox.shown.empty());
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->caption(), captionOf("notes.txt"));
    EXPECT_EQ(send(active(), Sci::SCI_GETANCHOR), 9);
    EXPECT_EQ(send(active(), Sci::SCI_GETCURRENTPOS), 7);
    frmNotePad* restored = frame().notePads()[0];
    EXPECT_EQ(send(restored, Sci::SCI_GETANCHOR), 60);
    EXPECT_EQ(send(restored, Sci::SCI_GETCURRENTPOS), 40);
    // The view scrolls to its first line as it is first shown.
    frame().activateDocument(*restored);
    restored->parentWidget()->repaint();
    settle();
    EXPECT_EQ(send(restored, Sci::SCI_GETFIRSTVISIBLELINE), 30);
    EXPECT_FALSE(send(restored, Sci::SCI_GETFOLDEXPANDED, 2));
    EXPECT_FALSE(send(restored, Sci::SCI_GETLINEVISIBLE, 3));
    EXPECT_TRUE(send(restored, Sci::SCI_GETLINEVISIBLE, 2));
    // Putting back folds, selections and scroll must not count as an edit, or the next close would
    // ask about files nobody touched.
    for (frmNotePad* window : frame().notePads())
        EXPECT_FALSE(window->isChanged()) << window->caption();
}

TEST_F(Sessions, AWindowNeverShownInARunKeepsItsFirstLineForTheNext) {
    // Tabs show one document at a time, which is what keeps the first page from being painted
    // after a restart.
    services.settings.save("Options", "TabbedWindows", "1");
    const std::string first = file("first.html", manyLines(200));
    const std::string second = file("second.txt", "x");
    start();
    frame().LoadFileIntoDocument(first);
    frmNotePad* page = active();
    send(page, Sci::SCI_SETFIRSTVISIBLELINE, 40);
    frame().LoadFileIntoDocument(second);
    settle();
    // Behind the other tab, the page is not painted in the next two runs.
    restart();
    // The run just ended never scrolled the page. Had it written the line the view stood at,
    // instead of the one still waiting to be applied, the 40 would be lost here.
    restart();
    frmNotePad* restored = frame().notePads()[0];
    // If the page were in front, it would have been painted and the test would prove nothing.
    EXPECT_NE(restored, active());
    frame().activateDocument(*restored);
    restored->parentWidget()->repaint();
    settle();
    EXPECT_EQ(send(restored, Sci::SCI_GETFIRSTVISIBLELINE), 40);
}

TEST_F(Sessions, WindowsComeBackInTheirPlacesAndAMaximisedOneMaximised) {
    const std::string a = file("a.txt", "a");
    const std::string b = file("b.txt", "b");
    start();
    frame().LoadFileIntoDocument(a);
    frame().LoadFileIntoDocument(b);
    // Creation order does not change as windows are activated or raised. Index 0 is the empty
    // window of the start, so a.txt is at 1 and b.txt at 2; after the restart they are at 0 and 1.
    const QList<QMdiSubWindow*> subs = area().subWindowList(QMdiArea::CreationOrder);
    subs[1]->setGeometry(10, 20, 300, 200);
    subs[2]->setGeometry(40, 30, 250, 150);
    settle();
    restart();
    const QList<QMdiSubWindow*> back = area().subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0]->geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(back[1]->geometry(), QRect(40, 30, 250, 150));

    back[1]->showMaximized();
    settle();
    restart();
    const QList<QMdiSubWindow*> again = area().subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(again.size(), 2);
    EXPECT_TRUE(again[1]->isMaximized());
}

TEST_F(Sessions, FilesThatCannotBeOpenedAreNamedInOneMessageAndTheOthersOpen) {
    const std::string kept = file("kept.txt", "kept");
    const std::string gone = file("gone.txt", "gone");
    const std::string folder = home.file("folder.html");
    const std::string pipe = home.file("pipe.txt");
    start();
    frame().LoadFileIntoDocument(kept);
    frame().LoadFileIntoDocument(gone);
    std::filesystem::create_directory(folder);
    // Opening a pipe to read waits for a writer, so a program that did not look at the kind of
    // file first would hang here instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
        // The folder and the pipe stand in the session as a damaged or edited one names them.
        frame().close();
        settle();
        // close() has written the file by now, so the added lines are the last word before the
        // next start. restart() cannot be used, as it leaves no room between the two.
        std::string text = readFileBytes(sessionFile());
        text += "window - 0 0 0 0,0,100,100 - " + folder + "\n";
        text += "window - 0 0 0 0,0,100,100 - " + pipe + "\n";
        writeFileBytes(sessionFile(), text);
    }
    // Removed only after the close, so that the session still names it.
    std::filesystem::remove(gone);
    frame_.reset();
    settle();
    start();
    EXPECT_EQ(captions(), std::vector<std::string>{captionOf("kept.txt")});
    const std::vector<std::string> texts = services.messageBox.texts();
    // Three files fail, yet there is one message, and it names all three paths.
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_TRUE(texts[0].starts_with("These files of the last session were not opened again:"));
    for (const std::string& path : {gone, folder, pipe})
        EXPECT_NE(texts[0].find(path), std::string::npos) << path;
}

TEST_F(Sessions, WithTheOptionOffNothingIsKeptAndTheStartIsAsDesigned) {
    // Saves over the "1" of the constructor before the first start.
    services.settings.save("Options", "ReopenLastSession", "0");
    const std::string a = file("a.txt", "a");
    start();
    frame().LoadFileIntoDocument(a);
    restart();
    EXPECT_FALSE(std::filesystem::exists(sessionFile()));
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
}

// Turning the option off drops the list: turned on again later, no older run's files come back,
// whether it was turned off by the menu or by another program sharing the settings.
TEST_F(Sessions, TurnedOffTheLastListIsDroppedAndNeverComesBackWhenTurnedOnAgain) {
    const std::string a = file("a.txt", "a");
    // The functions look up the window and the settings when they are called, since the frame they
    // act on is made later, inside the loop.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"by the menu", [this] { item(active(), "mnuOReopenSession").trigger(); }},
        {"by another program",
         [this] { services.settings.save("Options", "ReopenLastSession", "0"); }},
    };
    for (const auto& [name, turnOff] : ways) {
        SCOPED_TRACE(name);
        services.settings.save("Options", "ReopenLastSession", "1");
        start();
        frame().LoadFileIntoDocument(a);
        restart();
        // Shows that there was a list to drop; otherwise the empty start further down would prove
        // nothing.
        ASSERT_EQ(captions(), std::vector<std::string>{captionOf("a.txt")});
        turnOff();
        restart();
        EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
        item(active(), "mnuOReopenSession").trigger();
        // The menu item is a toggle. Were the option off now, the second program would start empty
        // for the wrong reason.
        ASSERT_TRUE(item(active(), "mnuOReopenSession").isChecked());
        // A second program started now, before this one has kept a session of its own.
        auto second = std::make_unique<frmMDI>(services.with(printDialogs));
        // This frame is made outside the fixture's start(), so it has to be started by hand.
        second->startUp({});
        ASSERT_EQ(second->notePads().size(), 1);
        EXPECT_EQ(second->notePads()[0]->caption(), "Untitled");
        second.reset();
        frame_.reset();
        settle();
    }
}

TEST_F(Sessions, SessionFilesThatAreNoSessionOfOursLeaveTheDesignedStart) {
    const std::string a = file("a.txt", "a");
    // The first text differs from a good session only in the number of its header. The second is
    // built with an explicit length, because a plain C string would end at its zero byte.
    const std::pair<const char*, std::string> cases[] = {
        {"of a later version", "Quillet session 2\nwindow - 0 0 0 0,0,9,9 - " + a + "\n"},
        {"random bytes", std::string("\x8f\x00\xff\x13window - 0 0\n", 16)},
        {"cut in its header", "Quillet ses"},
        {"empty", ""},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // The folder may not exist before the first run, and writing the file needs it.
        std::filesystem::create_directories(state.file("Quillet"));
        writeFileBytes(sessionFile(), text);
        start();
        EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
        EXPECT_TRUE(services.messageBox.shown.empty());
        frame_.reset();
        settle();
    }
    // A folder where the session file should be is no session either.
    std::filesystem::remove(sessionFile());
    // The last case left a plain file of this name, which had to go before a folder could take its
    // place.
    std::filesystem::create_directory(sessionFile());
    start();
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST_F(Sessions, WindowsNeverSavedAreLeftOutAndAFileNamedTwiceOpensOnce) {
    const std::string a = file("a.txt", "a");
    start();
    // Windows 1 and 2 have no file, so the two windows of a.txt are in slots 3 and 4.
    frame().NewDocument();
    active()->textControl().setSelText("unsaved");
    frame().LoadFileIntoDocument(a);
    frame().LoadFileIntoDocument(a);
    // The whole file is compared, so a change of the format shows here. It is put together before
    // the close, while the places can still be asked; the "a" after "window" marks the active one,
    // which was loaded last.
    const std::string expected = "Quillet session 1\ntabbed 0\nwindow - 0 0 0 " + placeOf(3) +
                                 " - " + a + "\nwindow a 0 0 0 " + placeOf(4) + " - " + a + "\n";
    // Answers the close question about the window with "unsaved" in it.
    services.messageBox.answers = {MessageAnswer::No};
    frame().close();
    settle();
    // Both windows of the file are written; reading keeps the first.
    EXPECT_EQ(readFileBytes(sessionFile()), expected);
    frame_.reset();
    settle();
    start();
    EXPECT_EQ(captions(), std::vector<std::string>{captionOf("a.txt")});
}

TEST_F(Sessions, AFileNamedOnTheCommandLineStaysInFrontAndIsNotOpenedTwice) {
    const std::string a = file("a.txt", "a");
    const std::string b = file("b.txt", "b");
    const std::string c = file("c.txt", "c");
    start();
    frame().LoadFileIntoDocument(a);
    frame().LoadFileIntoDocument(b);
    restart({c});
    // The file of the command line comes first and stays active, although the session has b.txt as
    // its active window.
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf("c.txt"), captionOf("a.txt"),
                                                    captionOf("b.txt")}));
    EXPECT_EQ(active()->caption(), captionOf("c.txt"));
    restart({home.file("b.txt")});
    // The session now lists c, a, b. b.txt is named on the command line as well, so it moves to
    // the front and its entry in the session opens nothing more.
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf("b.txt"), captionOf("c.txt"),
                                                    captionOf("a.txt")}));
    EXPECT_EQ(active()->caption(), captionOf("b.txt"));
}

// The desktop ends the program with a changed window: its text comes back through recovery, first,
// and the session does not open its file a second time.
TEST_F(Sessions, RecoveredWindowsComeFirstAndTheirFilesAreNotOpenedAgain) {
    const std::string a = file("a.txt", "saved a");
    const std::string b = file("b.txt", "saved b");
    start();
    frame().LoadFileIntoDocument(a);
    active()->textControl().setText("edited a");
    frame().LoadFileIntoDocument(b);
    // Stands for the desktop's ending: close() is not called, so no close question is asked about
    // the edited text.
    frame().endKeepingUnsavedText();
    frame_.reset();
    settle();

    services.messageBox.answers = {MessageAnswer::Yes};
    start();
    EXPECT_EQ(services.messageBox.texts(),
              std::vector<std::string>{
                  "Quillet was not closed properly. Restore the unsaved text of 1 window?"});
    // a.txt is in the recovered text and in the session, but has one window, the recovered one.
    // b.txt was unchanged, so it comes from the session alone.
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf("a.txt"), captionOf("b.txt")}));
    frmNotePad* recovered = frame().notePads()[0];
    EXPECT_TRUE(recovered->isChanged());
    EXPECT_EQ(recovered->textControl().text(), "edited a");
    EXPECT_FALSE(frame().notePads()[1]->isChanged());
}

// Two programs, each with the file open, end one after the other: the session is whole and is
// the last one's.
TEST_F(Sessions, TheLastProgramToEndWritesAWholeSession) {
    const std::string a = file("a.txt", "a");
    const std::string b = file("b.txt", "b");
    start();
    frame().LoadFileIntoDocument(a);
    auto second = std::make_unique<frmMDI>(services.with(printDialogs));
    second->startUp({});
    second->LoadFileIntoDocument(a);
    second->LoadFileIntoDocument(b);
    // The first program writes a session with a.txt alone, and the second then writes a.txt and
    // b.txt. Two entries at the end mean that the later one replaced the earlier; adding to it
    // would give three.
    frame().close();
    settle();
    second->close();
    settle();
    second.reset();
    const auto read = readSession(readFileBytes(sessionFile()));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->session.windows.size(), 2U);
    EXPECT_EQ(read->session.windows[0].path, a);
    EXPECT_EQ(read->session.windows[1].path, b);
    struct stat info {};
    ASSERT_EQ(::stat(sessionFile().c_str(), &info), 0);
    // The mask drops the bits for the kind of file. What is left lets the owner read and write and
    // gives nobody else access.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

} // namespace
} // namespace quillet::testing
