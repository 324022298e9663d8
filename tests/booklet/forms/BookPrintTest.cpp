/*
 * Drives the booklet dialog through the menu items and buttons a user would use, with scripted
 * services behind it, and checks the saved file, the state of the dialog and the bytes at the
 * port. PrintBooklet saves the active document and then shows the dialog, or brings up the one
 * already open; Print starts a job that advances with the event loop. runJob therefore turns that
 * loop until the job has ended, and BookPrintSteps::follow lets a test watch or interrupt the job
 * between steps. A finished job closes the dialog, while Cancel in an error box leaves it open for
 * another attempt.
 */
#include "booklet/forms/BookPrint.h"
#include "platform/FileDescriptor.h"
#include "platform/FilePrinterPort.h"
#include "platform/qt/Twips.h"
#include "shell/forms/TerminationHandler.h"
#include "shell/forms/ToolWindow.h"
#include "support/BookPrintSteps.h"
#include "support/ExpectedBooklet.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <unistd.h>

namespace quillet::testing {
namespace {

class BookPrintTest : public FormTest {
protected:
    BookPrintTest() {
        services.messageBox.onShow = [this](const ScriptedMessageBox::Shown&) {
            ASSERT_LT(services.messageBox.shown.size(), 50u) << "a job that never ends";
        };
    }

    // Opens a document holding text from the file at path and makes it the active one.
    frmNotePad* openDocument(const std::string& name, const std::string& text) {
        const std::string path = home.file(name);
        // The file exists before the frame loads it, so the window has a path and a later save
        // asks for no name.
        writeFileBytes(path, text + "\r\n");
        frame().LoadFileIntoDocument(path);
        return active();
    }

    // The loaded dialog, or null.
    BookPrint* loaded() { return ToolWindow::loadedIn<BookPrint>(frame()); }

    // The five-page document, opened with its dialog showing.
    BookPrint* fivePagesReady() {
        const std::string& content = document.content;
        // Saving adds the last line break.
        openDocument("five.txt", "")->textControl().setText(content.substr(0, content.size() - 2));
        // The item saves the control's text over the almost empty file first, so the job reads the
        // same bytes as document.content and the expected stream fits.
        item(active(), "PrintBooklet").trigger();
        return loaded();
    }

    // These helpers find the controls by object name, so a control renamed in the form has to be
    // renamed here too.
    static QLabel& label(const BookPrint* dialog) { return child<QLabel>(dialog, "Label1"); }
    static QLineEdit& header(const BookPrint* dialog) { return child<QLineEdit>(dialog, "Text1"); }
    static QCheckBox& check(const BookPrint* dialog, const char* name) {
        return child<QCheckBox>(dialog, name);
    }
    static QPushButton& print(const BookPrint* dialog) {
        return child<QPushButton>(dialog, "SSCommand1");
    }
    static QPushButton& cancel(const BookPrint* dialog) {
        return child<QPushButton>(dialog, "SSCommand2");
    }

    // Label1's texts while the job ran, each once, and whether Print was ever enabled then.
    void watchProgress(BookPrint* dialog) {
        BookPrintSteps::follow(*dialog, [this, dialog] {
            const std::string text = label(dialog).text().toStdString();
            // A step that leaves the label as it was adds nothing, so the list can be compared
            // directly with the job's progress texts.
            if (labels.empty() || labels.back() != text)
                labels.push_back(text);
            // Once true it stays true, so even a single moment with Print enabled is remembered
            // until the check after the job.
            printEnabledDuringJob = printEnabledDuringJob || print(dialog).isEnabled();
        });
    }

    // Lets the job run, one operation per turn of the event loop, until it has ended.
    static void runJob(BookPrint* dialog) {
        // A job that finishes closes the dialog from within processEvents, so the pointer has to
        // be one that turns null, and it is tested before each turn.
        const QPointer<BookPrint> alive(dialog);
        while (alive && alive->jobRunning())
            QApplication::processEvents();
        settle();
    }

    FivePageDocument document = fivePageDocument();
    std::vector<std::string> labels;
    bool printEnabledDuringJob = false;
};

TEST_F(BookPrintTest, PrintBookletWritesTheFileWithoutAskingAndShowsTheDialog) {
    start();
    frmNotePad* window = openDocument("notes.txt", "old text");
    window->textControl().setText("edited text");
    item(window, "PrintBooklet").trigger();

    // The edited text is on disk although no save dialog was asked for: the document already had a
    // name, and the save added the line break.
    EXPECT_EQ(readFileBytes(home.file("notes.txt")), "edited text\r\n");
    EXPECT_TRUE(services.dialog.saveRequests.empty());
    EXPECT_FALSE(window->isChanged());

    BookPrint* dialog = loaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->BookletPath(), home.file("notes.txt"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), "Print Booklet");
    EXPECT_EQ(dialog->windowType(), Qt::Tool);
    EXPECT_FALSE(dialog->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The designed 1920 twips and the row of Preview and Other Printer below.
    EXPECT_EQ(dialog->size(), QSize(twips(6690), twips(2400)));
    // Equal smallest and largest sizes keep the user from resizing the dialog.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

    const QGroupBox& headerFrame = child<QGroupBox>(dialog, "SSFrame1");
    EXPECT_EQ(headerFrame.title(), "Page Header");
    EXPECT_EQ(headerFrame.geometry(), twipsRect(120, 120, 6495, 1215));
    EXPECT_EQ(header(dialog).parentWidget(), &headerFrame);
    EXPECT_EQ(header(dialog).text().toStdString(), home.file("notes.txt"));
    // The text box is a child of the group box, so its position counts from the corner of that
    // box: 240 + 6015 = 6255 twips, within the width of 6495.
    EXPECT_EQ(header(dialog).geometry(), twipsRect(240, 360, 6015, 285));
    EXPECT_EQ(check(dialog, "SSCheck1").text(), "Print Date");
    EXPECT_EQ(check(dialog, "SSCheck1").geometry(), twipsRect(240, 840, 1335, 255));
    EXPECT_EQ(check(dialog, "SSCheck2").text(), "Print Page Number");
    EXPECT_EQ(check(dialog, "SSCheck2").geometry(), twipsRect(1560, 840, 1935, 255));
    EXPECT_TRUE(check(dialog, "SSCheck1").isChecked());
    EXPECT_TRUE(check(dialog, "SSCheck2").isChecked());
    EXPECT_EQ(label(dialog).text(), "This only works on Laser Printers");
    EXPECT_EQ(label(dialog).geometry(), twipsRect(120, 1440, 3255, 255));
    EXPECT_EQ(label(dialog).alignment(), Qt::AlignCenter);
    EXPECT_EQ(label(dialog).font().family(), "Arial");
    EXPECT_DOUBLE_EQ(label(dialog).font().pointSizeF(), 8.25);
    EXPECT_TRUE(label(dialog).font().bold());
    EXPECT_EQ(cancel(dialog).text(), "Cancel");
    EXPECT_EQ(cancel(dialog).geometry(), twipsRect(3480, 1440, 1455, 375));
    EXPECT_EQ(print(dialog).text(), "Print");
    EXPECT_EQ(print(dialog).geometry(), twipsRect(5160, 1440, 1455, 375));
    EXPECT_TRUE(print(dialog).isEnabled());
    EXPECT_EQ(child<QPushButton>(dialog, "cmdPreview").text(), "Preview...");
    // The upper row of buttons ends at 1440 + 375 = 1815 twips; this row starts at 1920 and ends
    // at 2295, within the dialog's height of 2400.
    EXPECT_EQ(child<QPushButton>(dialog, "cmdPreview").geometry(),
              twipsRect(3480, 1920, 1455, 375));
    EXPECT_EQ(child<QPushButton>(dialog, "cmdOtherPrinter").text(), "Other Printer...");
    EXPECT_EQ(child<QPushButton>(dialog, "cmdOtherPrinter").geometry(),
              twipsRect(5160, 1920, 1455, 375));

    cancel(dialog).click();
    settle();
    EXPECT_EQ(loaded(), nullptr);
    // The dialog is destroyed and not just hidden, so the next PrintBooklet builds a fresh one
    // with default settings.
    EXPECT_TRUE(frame().findChildren<BookPrint*>().isEmpty());
}

TEST_F(BookPrintTest, AnOpenDialogOnlyComesToTheFront) {
    start();
    item(openDocument("a.txt", "a"), "PrintBooklet").trigger();
    BookPrint* dialog = loaded();
    ASSERT_NE(dialog, nullptr);
    // Both settings differ from what a new dialog shows, so a dialog that was rebuilt or filled in
    // again would be noticed below.
    header(dialog).setText("my header");
    check(dialog, "SSCheck1").setChecked(false);
    item(openDocument("b.txt", "b"), "PrintBooklet").trigger();
    EXPECT_EQ(loaded(), dialog);
    EXPECT_EQ(frame().findChildren<BookPrint*>().size(), 1);
    EXPECT_EQ(header(dialog).text(), "my header");
    EXPECT_FALSE(check(dialog, "SSCheck1").isChecked());
    // Only the path follows the document that asked last; the header text and check boxes keep
    // what the user set, so the old header goes with the new file.
    EXPECT_EQ(dialog->BookletPath(), home.file("b.txt"));
}

TEST_F(BookPrintTest, EachCheckBoxGovernsWhatItsCaptionSays) {
    start();
    // Exactly one box is checked in each turn, so two boxes wired the wrong way round could not
    // pass.
    for (const bool dateBox : {false, true}) {
        services.port.bytes.clear();
        labels.clear();
        // The job of the turn before closed its dialog, so each turn opens the document again and
        // gets a new one.
        BookPrint* dialog = fivePagesReady();
        ASSERT_NE(dialog, nullptr);
        header(dialog).setText("notes");
        check(dialog, "SSCheck1").setChecked(dateBox);
        check(dialog, "SSCheck2").setChecked(!dateBox);
        watchProgress(dialog);
        print(dialog).click();
        runJob(dialog);

        EXPECT_EQ(services.port.bytes,
                  expectedFivePageStream(document, "notes", dateBox, !dateBox, kHeaderDate));
        EXPECT_EQ(labels, kFivePageProgress);
        EXPECT_FALSE(printEnabledDuringJob);
        EXPECT_EQ(loaded(), nullptr) << "the dialog closes after the job";
    }
    // One close for each of the two jobs.
    EXPECT_EQ(services.port.closes, 2);
}

TEST_F(BookPrintTest, CancelInTheErrorBoxEndsTheJobAndTheProgramGoesOn) {
    start();
    // A second window with unsaved text, there to show that a failed print job touches nothing
    // outside its own dialog.
    frmNotePad* unsaved = active();
    unsaved->textControl().setText("unsaved work");
    ASSERT_TRUE(unsaved->isChanged());
    QSignalSpy ended(&frame(), &frmMDI::ended);
    BookPrint* dialog = fivePagesReady();
    services.port.failWritesAfter = 5;
    services.port.writeError = EIO;
    // OK tries the failing write once more and Cancel gives up, so two boxes and two beeps are
    // expected.
    services.messageBox.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    // Counted after the document was opened and before the job starts, so that any difference
    // later comes from the job.
    const std::size_t descriptors = openDescriptorsOn(home.path());
    print(dialog).click();
    runJob(dialog);

    ASSERT_EQ(services.messageBox.shown.size(), 2u);
    for (const auto& box : services.messageBox.shown) {
        EXPECT_EQ(box.text, "*** Error ***\r\nDevice Input/Output Error (Check Printer!).");
        EXPECT_EQ(box.title, "ERROR");
        EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
        EXPECT_EQ(box.icon, MessageIcon::Critical);
    }
    EXPECT_EQ(services.beep.beeps, 2);
    EXPECT_EQ(services.port.closes, 1);
    EXPECT_EQ(openDescriptorsOn(home.path()), descriptors);
    EXPECT_EQ(loaded(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(label(dialog).text(), "Printing has been Cancelled.");
    EXPECT_TRUE(print(dialog).isEnabled());

    // No end of the program was signalled: the error stays within the job.
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().documentWindows().size(), 2);
    EXPECT_EQ(unsaved->textControl().text(), "unsaved work");
    EXPECT_TRUE(unsaved->isChanged());

    // The next attempt prints the whole booklet.
    services.port.failWritesAfter = -1;
    // Drops what the cancelled attempt sent, so the comparison covers the second attempt alone.
    services.port.bytes.clear();
    print(dialog).click();
    runJob(dialog);
    // Nothing was changed in the dialog, so the header is the file's path, with date and page
    // number both on.
    EXPECT_EQ(services.port.bytes,
              expectedFivePageStream(document, home.file("five.txt"), true, true, kHeaderDate));
    EXPECT_EQ(loaded(), nullptr);
}

TEST_F(BookPrintTest, PrintBookletOnANewDocumentWhoseSaveAsIsCancelled) {
    start();
    frame().NewDocument();
    // An empty answer is how the scripted dialog reports that the user cancelled Save As.
    services.dialog.saveAnswers = {std::nullopt};
    item(active(), "PrintBooklet").trigger();

    ASSERT_EQ(services.dialog.saveRequests.size(), 1u);
    EXPECT_EQ(services.dialog.saveRequests[0].fileName, "");
    EXPECT_EQ(active()->caption(), "Untitled:2");
    BookPrint* dialog = loaded();
    ASSERT_NE(dialog, nullptr);
    // A cancelled Save As still brings up the dialog, but with no path; a save that fails shows
    // none. Print then has to cope with an empty name.
    EXPECT_EQ(dialog->BookletPath(), "");
    EXPECT_EQ(header(dialog).text(), "");

    services.messageBox.answers = {MessageAnswer::Cancel};
    print(dialog).click();
    runJob(dialog);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "*** Error ***\r\nThat filename is illegal.");
    EXPECT_EQ(services.beep.beeps, 1);
    // The empty name is refused before the port is opened, so the printer is left alone.
    EXPECT_TRUE(services.port.opened.empty());
    EXPECT_EQ(label(dialog).text(), "Printing has been Cancelled.");
}

TEST_F(BookPrintTest, AFailedSaveShowsNoDialog) {
    start();
    std::filesystem::create_directory(home.path() / "gone");
    const std::string path = home.file("gone/doc.txt");
    writeFileBytes(path, "text");
    frame().LoadFileIntoDocument(path);
    // The folder has to exist while the document is loaded and be gone when it is saved, which
    // makes the save fail without any scripted error.
    std::filesystem::remove_all(home.path() / "gone");
    item(active(), "PrintBooklet").trigger();

    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(loaded(), nullptr);
}

// A printer that stops taking bytes, here a reader that stops after 1,000 of them, never
// freezes the program: the dialog answers while the job waits, and Cancel ends the job with both
// files closed.
TEST_F(BookPrintTest, AStalledPortLeavesTheProgramAnsweringAndCancelEndsTheJob) {
    const std::string pipe = home.file("printer");
    // The reading end is opened first, because opening a pipe for writing alone waits or fails
    // while nobody has it open for reading.
    FileDescriptor reader = pipeWithReader(pipe);
    ASSERT_TRUE(reader.isOpen());
    services.directory.printerPort = pipe;
    // Static, because the frame is a member of the fixture and lives on after the test body; a
    // local port would be destroyed before the frame that uses it.
    static FilePrinterPort filePort;
    frame_ = std::make_unique<frmMDI>(services.with(filePort));
    frame_->startUp({});
    settle();
    // Far more than a pipe holds.
    std::string text;
    while (text.size() < 400000)
        text += "A line of the document that the printer is slow to take.\r\n";
    openDocument("long.txt", "")->textControl().setText(text);
    item(active(), "PrintBooklet").trigger();
    BookPrint* dialog = loaded();
    ASSERT_NE(dialog, nullptr);
    const std::size_t descriptors = openDescriptorsOn(home.path());

    print(dialog).click();
    char buffer[1000];
    std::size_t received = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Reads only into the room that is left, so the buffer cannot overflow. A read that brings
        // nothing counts as 0 and the wait goes on until exactly 1000 bytes have come.
        const ssize_t got = ::read(reader.get(), buffer + received, sizeof buffer - received);
        received += got > 0 ? static_cast<std::size_t>(got) : 0;
        return received == sizeof buffer;
    }));
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->jobWaitingForPort(); }));
    bool answered = false;
    // A timer of zero fires only from the event loop, so its answer proves that the loop still
    // turns while the port is full.
    QTimer::singleShot(0, [&answered] { answered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }));
    // Asked again after the timer has fired, to be sure the job was still held up all that time.
    EXPECT_TRUE(dialog->jobWaitingForPort());
    EXPECT_TRUE(label(dialog).text().startsWith("Printing Page"));

    cancel(dialog).click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return loaded() == nullptr; }));
    settle();
    EXPECT_EQ(openDescriptorsOn(home.path()), descriptors);
    // The port is closed: the reader gets what the pipe held and then its end.
    ssize_t got = 0;
    // Empties the pipe first, since its end is reported only after the bytes it still holds.
    while ((got = ::read(reader.get(), buffer, sizeof buffer)) > 0) {
    }
    // A read of 0 is the end of the pipe, which comes only when no writing end is open any more.
    EXPECT_EQ(got, 0);
}

// Cancel, the close box, the end of the program and a termination signal stop a running job.
class StopDuringJob : public BookPrintTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopDuringJob, BetweenTwoStepsWithBothFilesClosed) {
    start();
    // Without a handler, SIGTERM would end the test process itself by its default action.
    new TerminationHandler(frame());
    BookPrint* dialog = fivePagesReady();
    const std::size_t descriptors = openDescriptorsOn(home.path());
    int steps = 0;
    BookPrintSteps::follow(*dialog, [&] {
        // Acts on the twelfth call alone, so the stop comes once, in the middle of the job, and
        // the calls before and after it do nothing.
        if (++steps != 12)
            return;
        switch (GetParam()) {
        case 0:
            cancel(dialog).click();
            break;
        case 1:
            dialog->close();
            break;
        case 2:
            frame().close();
            break;
        default:
            ::raise(SIGTERM);
        }
    });
    print(dialog).click();
    runJob(dialog);

    EXPECT_EQ(services.port.closes, 1);
    EXPECT_EQ(openDescriptorsOn(home.path()), descriptors);
    EXPECT_FALSE(services.port.bytes.empty());
    const std::string whole =
        expectedFivePageStream(document, home.file("five.txt"), true, true, kHeaderDate);
    // Fewer bytes than the whole booklet, and the same as its beginning: the job stopped on the
    // way and sent nothing out of order.
    EXPECT_LT(services.port.bytes.size(), whole.size());
    EXPECT_EQ(whole.substr(0, services.port.bytes.size()), services.port.bytes);
    // In all four cases the dialog goes away too, unlike after Cancel in an error box.
    EXPECT_EQ(loaded(), nullptr);
}

// Indexed by the test's parameter, so the order has to match the cases of the switch above: 0 is
// Cancel and 3 is the signal.
const char* const kStops[] = {"Cancel", "CloseBox", "ProgramEnd", "Sigterm"};

INSTANTIATE_TEST_SUITE_P(BookPrint, StopDuringJob, ::testing::Values(0, 1, 2, 3),
                         [](const auto& instance) { return std::string(kStops[instance.param]); });

} // namespace
} // namespace quillet::testing
