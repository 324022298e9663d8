#include "platform/Files.h"
#include "shell/Captions.h"
#include "shell/forms/RecoveryKeeper.h"
#include "support/FormFixture.h"
#include "support/InterruptedWrite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/resource.h>

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Set in the child that the kill test starts: the data folder to share and the file to open.
constexpr const char* kChildData = "QUILLET_TEST_CHILD_DATA";
constexpr const char* kChildFile = "QUILLET_TEST_CHILD_FILE";

using Recovery = FormTest;

int recoveryFiles(const fs::path& folder) {
    std::error_code error;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder, error))
        count += entry.path().extension() == ".rec";
    return count;
}

// The child's part of the kill test: edits two windows, one with a file, and waits to be killed.
void editAndWaitToBeKilled(frmMDI& frame, const std::string& file) {
    // The keeper's delays, shortened so the kill comes after the write.
    frame.findChild<RecoveryKeeper*>()->setSchedule(RecoverySchedule(50ms, 50ms));
    frame.activeDocument()->textControl().setText("typed, never saved");
    frame.LoadFileIntoDocument(file);
    frame.activeDocument()->textControl().setText("edited after opening");
    QTest::qWait(60000);
}

// The program is killed after its edits have been kept; the next start offers the text back, and
// Yes opens the windows as changed with their captions, paths and text. The child is this test
// run again in a process of its own.
TEST_F(Recovery, AKilledProgramsTextIsOfferedAtTheNextStart) {
    if (const char* childData = std::getenv(kChildData)) {
        services.directory.userData = childData;
        editAndWaitToBeKilled(start(), std::getenv(kChildFile));
        return;
    }
    const std::string file = home.file("a.txt");
    writeFileBytes(file, "saved text\r\n");
    const fs::path folder = fs::path(services.directory.userData) / "recovery";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildData, QString::fromStdString(services.directory.userData));
    environment.insert(kChildFile, QString::fromStdString(file));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Recovery.AKilledProgramsTextIsOfferedAtTheNextStart"});
    ASSERT_TRUE(child.waitForStarted());
    // A child that ends by itself has failed; there is no point waiting for its files then.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return recoveryFiles(folder) == 2 || child.state() == QProcess::NotRunning; },
        20000));
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardOutput().toStdString();
    ASSERT_EQ(recoveryFiles(folder), 2);
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    services.messageBox.answers = {MessageAnswer::Yes};
    start();
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text,
              "Quillet was not closed properly. Restore the unsaved text of 2 windows?");
    EXPECT_EQ(services.messageBox.shown[0].buttons, MessageButtons::YesNo);
    std::map<std::string, std::pair<std::string, std::string>> restored;
    for (frmNotePad* window : frame().notePads())
        if (window->isChanged())
            restored[window->caption()] = {isUntitled(window->caption()) ? "" : window->filePath(),
                                           window->textControl().text()};
    EXPECT_EQ(restored, (std::map<std::string, std::pair<std::string, std::string>>{
                            {"Untitled", {"", "typed, never saved"}},
                            {captionForPath(file), {file, "edited after opening"}}}));
    EXPECT_EQ(readFileBytes(file), "saved text\r\n");
    // The restored windows now have this program's files; the dead one's are gone.
    EXPECT_EQ(recoveryFiles(folder), 2);

    frame_.reset();
    EXPECT_EQ(recoveryFiles(folder), 0);
}

TEST_F(Recovery, NoLeavesNothingToOfferAgain) {
    const fs::path folder = fs::path(services.directory.userData) / "recovery";
    fs::create_directories(folder);
    writeFileBytes((folder / "1.lock").string(), "");
    writeFileBytes((folder / "1-1.rec").string(), "Quillet recovery\n4\nNOTE0\nlost text");
    services.messageBox.answers = {MessageAnswer::No};
    start();
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text,
              "Quillet was not closed properly. Restore the unsaved text of 1 window?");
    EXPECT_EQ(frame().documentWindows().size(), 1);
    frame_.reset();
    start();
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
}

// A key every 300 ms never pauses long enough for the pause to start a write; the text is kept
// all the same within seconds of the first edit, while the typing goes on.
TEST_F(Recovery, TypingThatNeverPausesIsKeptWithinSecondsOfItsFirstEdit) {
    start();
    const fs::path folder = fs::path(services.directory.userData) / "recovery";
    QElapsedTimer typing;
    typing.start();
    while (recoveryFiles(folder) == 0 && typing.elapsed() < 8000) {
        activeText().setSelText("x");
        QTest::qWait(300);
    }
    EXPECT_EQ(recoveryFiles(folder), 1) << "after " << typing.elapsed() << " ms of typing";
}

// The keeper writes every few milliseconds here; a folder it cannot write to is told once, not
// at each write.
TEST_F(Recovery, AFailingWriteIsToldOnce) {
    start();
    frame().findChild<RecoveryKeeper*>()->setSchedule(RecoverySchedule(10ms, 10ms));
    const fs::path folder = fs::path(services.directory.userData) / "recovery";
    fs::remove_all(folder);
    writeFileBytes(folder.string(), "a file where the folder was");
    for (int edit = 0; edit < 5; ++edit) {
        activeText().setSelText("x");
        QTest::qWait(40);
    }
    EXPECT_EQ(
        services.messageBox.texts(),
        std::vector<std::string>{"Unsaved text cannot be kept for recovery: Not a directory"});
}

// The restored text goes into a file of this program before the dead one's file is removed;
// here that write fails (the text is larger than the process may write), so the old file stays
// for the next start, and the failure is told.
TEST_F(Recovery, RestoringKeepsTheOldFileUntilTheTextIsInANewOne) {
    const fs::path folder = fs::path(services.directory.userData) / "recovery";
    fs::create_directories(folder);
    const std::string text(20000, 'z');
    const std::string kept = "Quillet recovery\n4\nNOTE0\n" + text;
    writeFileBytes((folder / "1.lock").string(), "");
    writeFileBytes((folder / "1-1.rec").string(), kept);
    services.messageBox.answers = {MessageAnswer::Yes};
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{8192, previous.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    start();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(services.messageBox.texts(),
              (std::vector<std::string>{
                  "Quillet was not closed properly. Restore the unsaved text of 1 window?",
                  "Unsaved text cannot be kept for recovery: File too large"}));
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->caption(), "NOTE");
    EXPECT_EQ(activeText().text(), text);
    EXPECT_EQ(readFileBytes((folder / "1-1.rec").string()), kept);
}

// A save of a file with two names, written in place, is killed half-way: the next start asks
// about it once, and Yes puts the old content back where No keeps the file as the kill left it.
TEST_F(Recovery, ASaveInPlaceCutShortIsOfferedBackAtTheNextStart) {
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        const std::string file = home.file("linked.txt");
        writeFileBytes(file, "old text\r\n");
        fs::remove(home.file("other name.txt"));
        fs::create_hard_link(file, home.file("other name.txt"));
        keepCopiesIn(services.directory.cache);
        ASSERT_TRUE(saveKilledAfter(file, std::string(100000, 'n'), 50000));
        const std::string left = readFileBytes(file);

        services.messageBox.shown.clear();
        services.messageBox.answers = {answer};
        start();
        EXPECT_EQ(services.messageBox.texts(),
                  std::vector<std::string>{"The save of " + file +
                                           " was interrupted. Put back its content from before "
                                           "the save?"});
        EXPECT_EQ(readFileBytes(home.file("other name.txt")),
                  answer == MessageAnswer::Yes ? "old text\r\n" : left);
        frame_.reset();
        services.messageBox.shown.clear();
        start();
        EXPECT_TRUE(services.messageBox.shown.empty()) << "asked once";
        EXPECT_TRUE(fs::is_empty(services.directory.cache));
        frame_.reset();
    }
}

// The signal's end comes while the question waits: the file and what the next start needs to
// put it back stay as they were.
TEST_F(Recovery, AnEndWhileTheInterruptedSaveQuestionWaitsLeavesItForTheNextStart) {
    const std::string file = home.file("linked.txt");
    writeFileBytes(file, "old text\r\n");
    fs::create_hard_link(file, home.file("other name.txt"));
    keepCopiesIn(services.directory.cache);
    ASSERT_TRUE(saveKilledAfter(file, std::string(100000, 'n'), 50000));
    const std::string left = readFileBytes(file);
    services.messageBox.answers = {MessageAnswer::Yes};
    services.messageBox.onShow = [this](const ScriptedMessageBox::Shown&) {
        frame().endKeepingUnsavedText();
    };
    start();
    EXPECT_TRUE(frame().hasEnded());
    EXPECT_EQ(readFileBytes(file), left);
    frame_.reset();

    services.messageBox.onShow = nullptr;
    services.messageBox.shown.clear();
    services.messageBox.answers = {MessageAnswer::Yes};
    start();
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(readFileBytes(file), "old text\r\n");
}

} // namespace
} // namespace quillet::testing
