/*
 * Checks how SessionEnd settles changed texts when the desktop session ends. The request arrives
 * either as the application's commitDataRequest signal or as a direct call of answer(), whose
 * callback reports a cancelled logout. Without questions the texts must reach recovery files while
 * the windows stay as they are; with questions, the queued message box and Save As answers decide
 * what is written. The outcome is read from the boxes shown, the .rec files, a.txt on disk and the
 * windows' changed state.
 */
#include "shell/forms/SessionEnd.h"
#include "support/FormFixture.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <deque>
#include <filesystem>

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

class SessionEndTest : public FormTest {
protected:
    // Two changed windows, a.txt's and then an untitled one, beside an unchanged one.
    void twoChanged() {
        // The window that start() opens is left alone and is the unchanged one, which makes three
        // windows in all.
        start();
        writeFileBytes(home.file("a.txt"), "saved\r\n");
        frame().LoadFileIntoDocument(home.file("a.txt"));
        fileWindow = active();
        fileWindow->textControl().setText("edited");
        frame().NewDocument();
        untitled = active();
        untitled->textControl().setText("typed");
    }
    int recoveryFiles() const {
        // With an error code the iterator doesn't throw: a folder that doesn't exist gives no
        // entries, so the count is 0.
        std::error_code error;
        int count = 0;
        for (const auto& entry :
             fs::directory_iterator(fs::path(services.directory.userData) / "recovery", error))
            count += entry.path().extension() == ".rec";
        return count;
    }
    static bool changed(const frmNotePad* window) { return window->isChanged(); }

    frmNotePad* fileWindow = nullptr;
    frmNotePad* untitled = nullptr;
};

// The request comes as the desktop's session manager sends it, through the application's own
// manager; this platform allows no questions.
TEST_F(SessionEndTest, TheApplicationsRequestWithoutQuestionsKeepsTheTextAndGoesOn) {
    twoChanged();
    new SessionEnd(frame());
    auto* manager = qApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->allowsInteraction());
    // The checks follow without turning the event loop, so the texts must be kept by the time the
    // emit returns.
    emit qApp->commitDataRequest(*manager);

    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(recoveryFiles(), 2);
    EXPECT_EQ(captions().size(), 3u);
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(changed(fileWindow));
    EXPECT_EQ(readFileBytes(home.file("a.txt")), "saved\r\n");
}

TEST_F(SessionEndTest, WithQuestionsEveryChangedWindowAsksAndCancelStopsTheLogout) {
    // The answers are used in window order, a.txt's first. A saveAs entry without a value is a
    // Save As dialog that was cancelled, which counts as a cancelled logout.
    struct Case {
        const char* what;
        std::deque<MessageAnswer> answers;
        std::deque<std::optional<std::string>> saveAs;
        bool cancelled;
        const char* fileAfter;
        bool untitledChanged;
    };
    const std::vector<Case> cases = {
        {"Yes and No", {MessageAnswer::Yes, MessageAnswer::No}, {}, false, "edited\r\n", false},
        {"No and Yes, Save As",
         {MessageAnswer::No, MessageAnswer::Yes},
         {"b.txt"},
         false,
         "saved\r\n",
         false},
        {"Yes and Cancel",
         {MessageAnswer::Yes, MessageAnswer::Cancel},
         {},
         true,
         "edited\r\n",
         true},
        {"Yes and a cancelled Save As",
         {MessageAnswer::Yes, MessageAnswer::Yes},
         {std::nullopt},
         true,
         "edited\r\n",
         true},
        {"Cancel at once", {MessageAnswer::Cancel}, {}, true, "saved\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        twoChanged();
        services.messageBox.shown.clear();
        services.messageBox.answers = c.answers;
        services.dialog.saveAnswers.clear();
        for (const auto& name : c.saveAs)
            services.dialog.saveAnswers.push_back(name ? home.file(*name) : name);
        bool cancelled = false;
        SessionEnd(frame()).answer(true, [&cancelled] { cancelled = true; });

        EXPECT_EQ(cancelled, c.cancelled);
        // One box for each answer: after "Cancel at once" the untitled window is not asked about
        // at all.
        EXPECT_EQ(services.messageBox.shown.size(), c.answers.size());
        // A later Cancel doesn't undo an earlier Yes, so "Yes and Cancel" still leaves
        // "edited\r\n" in the file.
        EXPECT_EQ(readFileBytes(home.file("a.txt")), c.fileAfter);
        EXPECT_EQ(changed(untitled), c.untitledChanged);
        EXPECT_EQ(captions().size(), 3u) << "the session's end closes the windows, not the answer";
        if (!c.cancelled) {
            EXPECT_FALSE(changed(fileWindow)) << "each text was written or given up";
            EXPECT_EQ(recoveryFiles(), 0) << "a given-up text is not offered again";
            services.messageBox.shown.clear();
            frame().close();
            EXPECT_TRUE(services.messageBox.shown.empty()) << "the end asks nothing more";
        }
        // The next case builds its own frame; fileWindow and untitled must not be used until
        // twoChanged() sets them again.
        frame_.reset();
    }
}

TEST_F(SessionEndTest, WithQuestionsNothingChangedAsksNothing) {
    start();
    bool cancelled = false;
    SessionEnd(frame()).answer(true, [&cancelled] { cancelled = true; });
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

} // namespace
} // namespace quillet::testing
