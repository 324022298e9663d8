#include "platform/qt/QtServices.h"
#include "shell/Captions.h"
#include "shell/forms/RecoveryKeeper.h"
#include "shell/forms/TerminationHandler.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace std::chrono_literals;

// Set in the child program that a test starts: its part, the data folder to share and the folder
// of the parent's files.
constexpr const char* kChildPart = "QUILLET_TEST_END_PART";
constexpr const char* kChildData = "QUILLET_TEST_END_DATA";
constexpr const char* kChildFiles = "QUILLET_TEST_END_FILES";
// The line the child prints when it has done its part and waits for the signal.
constexpr const char* kReady = "quillet-child-ready";

const std::string kTyped = "typed, never saved\r\nsecond line\n\xC3\xA9t\xC3\xA9\t \r\n";
const std::string kSaved = "saved text \xE9\r\n";
const std::string kEdited = "edited \xE9\xE8 after opening\r\n\r\nlast line without its break";

// A window's recovered text: its path (empty for one never saved) and its text.
using Recovered = std::map<std::string, std::pair<std::string, std::string>>;

std::string fiftiethText(int window) {
    std::string text = "window " + std::to_string(window) + "\r\n";
    while (text.size() < 3000)
        text += "line " + std::to_string(text.size() * static_cast<std::size_t>(window)) + "\r\n";
    return text;
}

int recoveryFiles(const fs::path& folder) {
    std::error_code error;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder, error))
        count += entry.path().extension() == ".rec";
    return count;
}

class Termination : public FormTest {
protected:
    static const char* childPart() { return std::getenv(kChildPart); }
    std::string childFile(const char* name) const {
        return (fs::path(std::getenv(kChildFiles)) / name).string();
    }
    fs::path recoveryFolder() const { return fs::path(services.directory.userData) / "recovery"; }

    // The child's start, as the program's: the shared data folder, the signal handler and the
    // end of the event loop when the frame has ended. Recovery files come from the signal alone.
    frmMDI& startAsChild() {
        services.directory.userData = std::getenv(kChildData);
        start();
        watchSignals();
        frame().findChild<RecoveryKeeper*>()->setSchedule(RecoverySchedule(24h, 24h));
        QObject::connect(&frame(), &frmMDI::ended, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        return frame();
    }
    void watchSignals() {
        new TerminationHandler(frame());
        QObject::connect(&frame(), &frmMDI::ended, [this] { ended = true; });
    }
    static void sayReady() { std::cout << '\n' << kReady << std::endl; }
    // The parent signals the child only once the child's question box is open.
    static void sayReadyWhenAQuestionShows(QTimer& asking) {
        QObject::connect(&asking, &QTimer::timeout, [&asking] {
            if (QApplication::activeModalWidget()) {
                asking.stop();
                sayReady();
            }
        });
        asking.start(20);
    }
    void waitForTheEnd() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return ended; }, 60000));
    }
    // The child runs the application's event loop, as the program does, until the end quits it.
    void runUntilTheEnd() {
        QCoreApplication::exec();
        EXPECT_TRUE(ended);
    }

    // Edits the start's window and a file's window, and opens a third window left unchanged.
    void editTwoOfThree() {
        activeText().setText(kTyped);
        frame().LoadFileIntoDocument(childFile("a.txt"));
        activeText().setText(kEdited);
        frame().NewDocument();
    }

    // Starts this test again as the child program doing the part.
    void startChild(QProcess& child, const char* part) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildPart, part);
        environment.insert(kChildData, QString::fromStdString(services.directory.userData));
        environment.insert(kChildFiles, QString::fromStdString(home.path().string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setWorkingDirectory(QString::fromStdString(home.path().string()));
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        child.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    }
    // Waits until the child has done its part; a child that ends first has failed.
    static bool waitUntilReady(QProcess& child) {
        QByteArray output;
        while (!output.contains(kReady)) {
            if (!child.waitForReadyRead(60000))
                return false;
            output += child.readAllStandardOutput();
        }
        return true;
    }
    // Sends the signal and waits for the child to end by itself, normally.
    static void endBySignal(QProcess& child, int signal) {
        ::kill(static_cast<pid_t>(child.processId()), signal);
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    }

    // Starts the program again, answers Yes to the restore question, and returns the changed
    // windows it then shows.
    Recovered restore(const std::string& question) {
        services.messageBox.shown.clear();
        services.messageBox.answers = {MessageAnswer::Yes};
        start();
        EXPECT_EQ(services.messageBox.shown.size(), 1u);
        if (!services.messageBox.shown.empty()) {
            EXPECT_EQ(services.messageBox.shown[0].text, question);
        }
        Recovered restored;
        for (frmNotePad* window : frame().notePads())
            if (window->isChanged())
                restored[window->caption()] = {isUntitled(window->caption()) ? ""
                                                                             : window->filePath(),
                                               window->textControl().text()};
        return restored;
    }

    bool ended = false;
};

TEST_F(Termination, EachSignalKeepsTheTextOfEveryChangedWindowForTheNextStart) {
    if (childPart()) {
        startAsChild();
        editTwoOfThree();
        sayReady();
        runUntilTheEnd();
        return;
    }
    const std::string file = home.file("a.txt");
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        writeFileBytes(file, kSaved);
        QProcess child;
        startChild(child, "edit");
        ASSERT_TRUE(waitUntilReady(child));
        ASSERT_EQ(recoveryFiles(recoveryFolder()), 0) << "the signal writes them";
        endBySignal(child, signal);
        EXPECT_EQ(recoveryFiles(recoveryFolder()), 2);

        EXPECT_EQ(restore("Quillet was not closed properly. Restore the unsaved text of 2 "
                          "windows?"),
                  (Recovered{{"Untitled", {"", kTyped}}, {captionForPath(file), {file, kEdited}}}));
        EXPECT_EQ(captions().size(), 2u) << "the empty window of the start has gone";
        EXPECT_EQ(readFileBytes(file), kSaved);
        frame_.reset();
        EXPECT_EQ(recoveryFiles(recoveryFolder()), 0);
    }
}

TEST_F(Termination, SighupWithFiftyChangedWindowsKeepsThemAll) {
    if (childPart()) {
        startAsChild();
        activeText().setText(fiftiethText(1));
        for (int window = 2; window <= 50; ++window) {
            frame().NewDocument();
            activeText().setText(fiftiethText(window));
        }
        sayReady();
        runUntilTheEnd();
        return;
    }
    QProcess child;
    startChild(child, "fifty");
    ASSERT_TRUE(waitUntilReady(child));
    endBySignal(child, SIGHUP);

    Recovered expected = {{"Untitled", {"", fiftiethText(1)}}};
    for (int window = 2; window <= 50; ++window)
        expected["Untitled:" + std::to_string(window)] = {"", fiftiethText(window)};
    EXPECT_EQ(restore("Quillet was not closed properly. Restore the unsaved text of 50 windows?"),
              expected);
}

// The close question's box waits in an event loop of its own when the signal comes.
TEST_F(Termination, SigtermWhileAQuestionWaitsEndsWithoutAnAnswer) {
    if (childPart()) {
        QtMessageBox realBox;
        services.directory.userData = std::getenv(kChildData);
        frame_ = std::make_unique<frmMDI>(services.with(realBox));
        frame().startUp({});
        watchSignals();
        QObject::connect(&frame(), &frmMDI::ended, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        frame().LoadFileIntoDocument(childFile("a.txt"));
        activeText().setText(kEdited);
        QTimer asking;
        sayReadyWhenAQuestionShows(asking);
        QTimer::singleShot(0, &frame(), [this] { frame().close(); });
        runUntilTheEnd();
        return;
    }
    const std::string file = home.file("a.txt");
    writeFileBytes(file, kSaved);
    QProcess child;
    startChild(child, "question");
    ASSERT_TRUE(waitUntilReady(child));
    endBySignal(child, SIGTERM);
    EXPECT_EQ(readFileBytes(file), kSaved);
    EXPECT_EQ(restore("Quillet was not closed properly. Restore the unsaved text of 1 window?"),
              (Recovered{{captionForPath(file), {file, kEdited}}}));
}

// The child saves over and over; the signal comes in the middle of one of them.
TEST_F(Termination, SigtermDuringASaveLeavesTheOldFileOrTheNewOne) {
    const std::string first(600'000, 'a');
    const std::string second(400'000, 'b');
    if (childPart()) {
        startAsChild();
        frame().LoadFileIntoDocument(childFile("a.txt"));
        frmNotePad* window = active();
        int saves = 0;
        QTimer saving;
        QObject::connect(&saving, &QTimer::timeout, [&] {
            window->textControl().setText(saves % 2 ? second : first);
            window->Save();
            if (++saves == 2)
                sayReady();
        });
        saving.start(0);
        runUntilTheEnd();
        return;
    }
    const std::string file = home.file("a.txt");
    writeFileBytes(file, kSaved);
    QProcess child;
    startChild(child, "saving");
    ASSERT_TRUE(waitUntilReady(child));
    QTest::qSleep(30);
    endBySignal(child, SIGTERM);
    const std::string left = readFileBytes(file);
    EXPECT_TRUE(left == first + "\r\n" || left == second + "\r\n") << left.size() << " bytes";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(home.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "ql_spell.dat"}))
        << "no half-written file beside it";
}

// A program that runs keeps its recovery files from another that starts and ends meanwhile;
// once the first has been ended by a signal, they are offered.
TEST_F(Termination, AnotherProgramLeavesTheFilesOfOneThatRunsAlone) {
    if (childPart()) {
        startAsChild();
        frame().findChild<RecoveryKeeper*>()->setSchedule(RecoverySchedule(10ms, 10ms));
        editTwoOfThree();
        EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles(recoveryFolder()) == 2; }));
        sayReady();
        runUntilTheEnd();
        return;
    }
    const std::string file = home.file("a.txt");
    writeFileBytes(file, kSaved);
    QProcess child;
    startChild(child, "running");
    ASSERT_TRUE(waitUntilReady(child));
    start();
    EXPECT_TRUE(services.messageBox.shown.empty()) << "nothing is offered while it runs";
    frame_.reset();
    EXPECT_EQ(recoveryFiles(recoveryFolder()), 2);

    endBySignal(child, SIGTERM);
    EXPECT_EQ(restore("Quillet was not closed properly. Restore the unsaved text of 2 windows?"),
              (Recovered{{"Untitled", {"", kTyped}}, {captionForPath(file), {file, kEdited}}}));
}

// In this process, with the signal raised here.
TEST_F(Termination, ARecoveryFolderThatCannotBeWrittenStillLetsTheProgramEndSilently) {
    start();
    watchSignals();
    activeText().setText(kTyped);
    fs::remove_all(recoveryFolder());
    writeFileBytes(recoveryFolder().string(), "a file where the folder was");
    ::raise(SIGTERM);
    waitForTheEnd();
    EXPECT_FALSE(frame().isVisible());
    EXPECT_TRUE(services.messageBox.shown.empty());
}

// A desktop that ends the program learns from its exit status and standard error that a text
// could not be kept.
TEST_F(Termination, SigtermWithATextThatCannotBeKeptSaysSoAndEndsWithAFailure) {
    start();
    watchSignals();
    int exitCode = -1;
    QObject::connect(&frame(), &frmMDI::ended, [&exitCode](int code) { exitCode = code; });
    activeText().setText(kTyped);
    fs::remove_all(recoveryFolder());
    writeFileBytes(recoveryFolder().string(), "a file where the folder was");
    ::testing::internal::CaptureStderr();
    ::raise(SIGTERM);
    waitForTheEnd();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(said.find("Unsaved text cannot be kept for recovery: Not a directory"),
              std::string::npos)
        << said;
    EXPECT_TRUE(services.messageBox.shown.empty());
}

// The restore question of the start waits in an event loop of its own when the signal comes:
// the program ends, as main would, leaving the dead program's files as they were.
TEST_F(Termination, ASignalWhileTheRestoreQuestionWaitsLeavesTheFilesAsTheyWere) {
    if (childPart()) {
        QtMessageBox realBox;
        services.directory.userData = std::getenv(kChildData);
        frame_ = std::make_unique<frmMDI>(services.with(realBox));
        watchSignals();
        // As the program's main: the end leaves every event loop, the question's too.
        QObject::connect(
            &frame(), &frmMDI::ended, qApp, [](int code) { QCoreApplication::exit(code); },
            Qt::QueuedConnection);
        QTimer asking;
        sayReadyWhenAQuestionShows(asking);
        frame().startUp({});
        EXPECT_TRUE(frame().hasEnded());
        EXPECT_FALSE(frame().isVisible());
        return;
    }
    fs::create_directories(recoveryFolder());
    const std::string kept = "Quillet recovery\n8\nUntitled0\nlost text";
    writeFileBytes((recoveryFolder() / "1.lock").string(), "");
    writeFileBytes((recoveryFolder() / "1-1.rec").string(), kept);
    QProcess child;
    startChild(child, "restore question");
    ASSERT_TRUE(waitUntilReady(child));
    endBySignal(child, SIGTERM);
    EXPECT_EQ(readFileBytes((recoveryFolder() / "1-1.rec").string()), kept);
    EXPECT_EQ(restore("Quillet was not closed properly. Restore the unsaved text of 1 window?"),
              (Recovered{{"Untitled", {"", "lost text"}}}));
}

} // namespace
} // namespace quillet::testing
