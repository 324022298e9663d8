/*
 * Checks what a document window does when another program changes, replaces or deletes its file. A
 * test writes to the file directly, then makes the window look at it by activating it or saving,
 * and compares the questions that services.messageBox recorded. Answers are queued before the step
 * that asks, and the recorded questions add up until a test clears them. Most expectations concern
 * windowA; windowB is there so that windowA can lose the focus and become active again.
 */
#include "shell/Captions.h"
#include "support/FormFixture.h"
#include "support/WatchedPipe.h"

#include <deque>
#include <filesystem>
#include <vector>

namespace quillet::testing {
namespace {

// Another program changes or deletes the file of a document window.
class ExternalChange : public FormTest {
protected:
    // Opens a.txt and then b.txt, which is left the active window.
    void openTwo() {
        // Starts the frame afresh, so a test that loops can call this again once it has let go of
        // the old frame.
        start();
        writeFileBytes(home.file("a.txt"), "first text\r\n");
        writeFileBytes(home.file("b.txt"), "other\r\n");
        frame().LoadFileIntoDocument(home.file("a.txt"));
        windowA = active();
        frame().LoadFileIntoDocument(home.file("b.txt"));
        windowB = active();
        settle();
    }
    void activate(frmNotePad* window) {
        frame().activateDocument(*window);
        settle();
    }
    // The questions name the file by its caption, so the expected texts below all speak of
    // windowA.
    std::string caption() const { return windowA->caption(); }
    std::vector<std::string> questions() const {
        std::vector<std::string> texts;
        for (const auto& box : services.messageBox.shown)
            texts.push_back(box.text);
        return texts;
    }
    std::string reload() const {
        return "The file [" + caption() +
               "] has been changed by another program.\r\nDo you want to reload it?";
    }
    std::string loseChanges() const {
        return "The text in [" + caption() +
               "] has changed.\r\nDo you want to reload the file and lose the changes?";
    }
    std::string overwrite() const {
        return "The file [" + caption() +
               "] has been changed by another program since it was opened.\r\nDo you want to "
               "overwrite it?";
    }

    // Both belong to the frame and are no longer valid once it is reset; openTwo() sets them anew.
    frmNotePad* windowA = nullptr;
    frmNotePad* windowB = nullptr;
};

TEST_F(ExternalChange, AWindowBecomingActiveOffersToReloadItsFileOnce) {
    struct Case {
        const char* what;
        bool edited;
        // Given in the order of the questions. A window with edits needs two of them to reload, as
        // the second asks whether the changes may be lost.
        std::deque<MessageAnswer> answers;
        bool reloaded;
    };
    const std::vector<Case> cases = {
        {"unchanged, Yes", false, {MessageAnswer::Yes}, true},
        {"unchanged, No", false, {MessageAnswer::No}, false},
        {"changed, Yes then No", true, {MessageAnswer::Yes, MessageAnswer::No}, false},
        {"changed, Yes then Yes", true, {MessageAnswer::Yes, MessageAnswer::Yes}, true},
        {"changed, No", true, {MessageAnswer::No}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.messageBox.shown.clear();
        openTwo();
        if (c.edited)
            windowA->textControl().setText("my edit");
        // Taken after the edit, since this is the text a refusal must leave in place.
        const std::string before = windowA->textControl().text();
        writeFileBytes(home.file("a.txt"), "changed by another program\r\n");
        services.messageBox.answers = c.answers;
        activate(windowA);

        std::vector<std::string> expected = {reload()};
        // The second question comes only for an edited window and only after Yes to the first; No
        // ends the matter at once.
        if (c.edited && c.answers.front() == MessageAnswer::Yes)
            expected.push_back(loseChanges());
        EXPECT_EQ(questions(), expected);
        EXPECT_EQ(windowA->textControl().text(),
                  c.reloaded ? "changed by another program\r\n" : before);
        // A reload clears the Changed mark, so only an edit that was kept leaves it on.
        EXPECT_EQ(windowA->isChanged(), c.edited && !c.reloaded);

        // Leaving the window and coming back looks at the file again, but this change has already
        // been answered, whatever the answer was.
        activate(windowB);
        activate(windowA);
        EXPECT_EQ(questions().size(), expected.size()) << "one change is asked about once";
        // Each round gets a frame and windows of its own; settle() lets what is still pending run
        // out first.
        frame_.reset();
        settle();
    }
}

// The file was replaced by a named pipe: reloading it would wait for a writer for ever.
TEST_F(ExternalChange, ReloadingAFileThatBecameAPipeRefusesItAndKeepsTheText) {
    openTwo();
    std::filesystem::remove(home.file("a.txt"));
    WatchedPipe pipe(home.file("a.txt"));
    ASSERT_TRUE(pipe.made());
    services.messageBox.answers = {MessageAnswer::Yes};
    activate(windowA);
    // Yes to the reload leads to the refusal as a second message, and the old text stays.
    EXPECT_EQ(questions(),
              (std::vector<std::string>{reload(), "Can't open file: " + home.file("a.txt")}));
    EXPECT_EQ(windowA->textControl().text(), "first text\r\n");
    // Opening a pipe for reading could block, so the program must refuse it without ever opening
    // it.
    EXPECT_FALSE(pipe.readerCame());
}

TEST_F(ExternalChange, SaveAsksBeforeOverwritingAFileChangedSinceItWasOpened) {
    openTwo();
    // Made active before the other program writes, so that the save is the first to notice the
    // change and no reload question comes before it.
    activate(windowA);
    windowA->textControl().setText("my edit");
    writeFileBytes(home.file("a.txt"), "changed by another program\r\n");

    services.messageBox.answers = {MessageAnswer::No};
    item(windowA, "mnuFSave").trigger();
    EXPECT_EQ(questions(), std::vector<std::string>{overwrite()});
    // After No the other program's text stays on disk and the edit stays unsaved in the window.
    EXPECT_EQ(readFileBytes(home.file("a.txt")), "changed by another program\r\n");
    EXPECT_TRUE(windowA->isChanged());

    services.messageBox.answers = {MessageAnswer::Yes};
    item(windowA, "mnuFSave").trigger();
    // The text had no line end at its close; the saved file has one.
    EXPECT_EQ(readFileBytes(home.file("a.txt")), "my edit\r\n");
    EXPECT_FALSE(windowA->isChanged());

    // The program's own writes are no change by another program.
    windowA->textControl().setText("more");
    item(windowA, "mnuFSave").trigger();
    activate(windowB);
    activate(windowA);
    // Both questions are those of the first two saves. Neither the third save nor the window
    // becoming active again asked anything.
    EXPECT_EQ(questions().size(), 2u);
    EXPECT_EQ(readFileBytes(home.file("a.txt")), "more\r\n");
}

// No to either question answers the change, whichever comes first: the reload question of the
// window becoming active or the overwrite question of a save. The next change asks again.
TEST_F(ExternalChange, EachChangeIsAskedAboutOnceWhicheverQuestionComesFirst) {
    for (const bool reloadFirst : {true, false}) {
        SCOPED_TRACE(reloadFirst ? "reload first" : "overwrite first");
        services.messageBox.shown.clear();
        openTwo();
        activate(windowA);
        windowA->textControl().setText("my edit");
        writeFileBytes(home.file("a.txt"), "changed by another program\r\n");
        const auto reactivate = [this] {
            activate(windowB);
            activate(windowA);
        };
        const auto save = [this] { item(windowA, "mnuFSave").trigger(); };

        // A single answer is queued for the two steps, because the second of them must not ask.
        services.messageBox.answers = {MessageAnswer::No};
        reloadFirst ? reactivate() : save();
        reloadFirst ? save() : reactivate();
        EXPECT_EQ(questions(), std::vector<std::string>{reloadFirst ? reload() : overwrite()});
        // No to the reload keeps the edit, and the save then writes it without a question. No to
        // the overwriting leaves the file as the other program wrote it.
        EXPECT_EQ(readFileBytes(home.file("a.txt")),
                  reloadFirst ? "my edit\r\n" : "changed by another program\r\n");

        // A further change is a new one, so the earlier No does not cover it and the reload
        // question comes again.
        writeFileBytes(home.file("a.txt"), "a second change by another program\r\n");
        services.messageBox.answers = {MessageAnswer::No};
        reactivate();
        EXPECT_EQ(questions(),
                  (std::vector<std::string>{reloadFirst ? reload() : overwrite(), reload()}));
        frame_.reset();
        settle();
    }
}

TEST_F(ExternalChange, ADeletedFileMarksTheWindowChangedSoClosingAsks) {
    openTwo();
    std::filesystem::remove(home.file("a.txt"));
    activate(windowA);
    // There is nothing to reload, so no question comes now. The Changed mark alone sees to it that
    // the text is not lost unnoticed on closing.
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_TRUE(windowA->isChanged());

    // Cancel keeps the window open, so its caption and text can still be read below.
    services.messageBox.answers = {MessageAnswer::Cancel};
    closeWindow(windowA);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text,
              "The text in [" + caption() + "] has changed.\r\nDo you want to save the changes?");
    EXPECT_EQ(windowA->textControl().text(), "first text\r\n");
}

} // namespace
} // namespace quillet::testing
