#include "booklet/forms/BookPrint.h"
#include "platform/qt/ScintillaTextControl.h"
#include "platform/qt/Twips.h"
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

#include <cerrno>
#include <filesystem>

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
        writeFileBytes(path, text + "\r\n");
        frame().LoadFileIntoDocument(path);
        return active();
    }

    // The five-page document, opened with its dialog showing.
    BookPrint* fivePagesReady() {
        const std::string& content = document.content;
        // Saving adds the last line break.
        openDocument("five.txt", "")->Text1->setText(content.substr(0, content.size() - 2));
        active()->PrintBooklet->trigger();
        return BookPrint::openIn(frame());
    }

    // Label1's texts while the job ran, each once, and whether Print was ever enabled then.
    void watchProgress(BookPrint* dialog) {
        QObject::connect(dialog, &BookPrint::stepped, dialog, [this, dialog] {
            const std::string text = dialog->Label1->text().toStdString();
            if (labels.empty() || labels.back() != text)
                labels.push_back(text);
            printEnabledDuringJob = printEnabledDuringJob || dialog->SSCommand1->isEnabled();
        });
    }

    // Lets the job run, one operation per turn of the event loop, until it has ended.
    static void runJob(BookPrint* dialog) {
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
    window->Text1->setText("edited text");
    window->PrintBooklet->trigger();

    EXPECT_EQ(readFileBytes(home.file("notes.txt")), "edited text\r\n");
    EXPECT_TRUE(services.dialog.saveRequests.empty());
    EXPECT_FALSE(frame().documents().changed(window->slot()));
    EXPECT_EQ(frame().BookletPath, home.file("notes.txt"));

    BookPrint* dialog = BookPrint::openIn(frame());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), "Print Booklet");
    EXPECT_EQ(dialog->windowType(), Qt::Tool);
    EXPECT_FALSE(dialog->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->size(), QSize(twips(6690), twips(1920)));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

    EXPECT_EQ(dialog->SSFrame1->title(), "Page Header");
    EXPECT_EQ(dialog->SSFrame1->geometry(), twipsRect(120, 120, 6495, 1215));
    EXPECT_EQ(dialog->Text1->parentWidget(), dialog->SSFrame1);
    EXPECT_EQ(dialog->Text1->text().toStdString(), home.file("notes.txt"));
    EXPECT_EQ(dialog->Text1->geometry(), twipsRect(240, 360, 6015, 285));
    EXPECT_EQ(dialog->SSCheck1->text(), "Print Date");
    EXPECT_EQ(dialog->SSCheck1->geometry(), twipsRect(240, 840, 1335, 255));
    EXPECT_EQ(dialog->SSCheck2->text(), "Print Page Number");
    EXPECT_EQ(dialog->SSCheck2->geometry(), twipsRect(1560, 840, 1935, 255));
    EXPECT_TRUE(dialog->SSCheck1->isChecked());
    EXPECT_TRUE(dialog->SSCheck2->isChecked());
    EXPECT_EQ(dialog->Label1->text(), "This only works on Laser Printers");
    EXPECT_EQ(dialog->Label1->geometry(), twipsRect(120, 1440, 3255, 255));
    EXPECT_EQ(dialog->Label1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(dialog->Label1->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(dialog->Label1->font().pointSizeF(), 8.25);
    EXPECT_TRUE(dialog->Label1->font().bold());
    EXPECT_EQ(dialog->SSCommand2->text(), "Cancel");
    EXPECT_EQ(dialog->SSCommand2->geometry(), twipsRect(3480, 1440, 1455, 375));
    EXPECT_EQ(dialog->SSCommand1->text(), "Print");
    EXPECT_EQ(dialog->SSCommand1->geometry(), twipsRect(5160, 1440, 1455, 375));
    EXPECT_TRUE(dialog->SSCommand1->isEnabled());

    dialog->SSCommand2->click();
    settle();
    EXPECT_EQ(BookPrint::openIn(frame()), nullptr);
    EXPECT_TRUE(frame().findChildren<BookPrint*>().isEmpty());
}

TEST_F(BookPrintTest, AnOpenDialogOnlyComesToTheFront) {
    start();
    openDocument("a.txt", "a")->PrintBooklet->trigger();
    BookPrint* dialog = BookPrint::openIn(frame());
    dialog->Text1->setText("my header");
    dialog->SSCheck1->setChecked(false);
    openDocument("b.txt", "b")->PrintBooklet->trigger();
    EXPECT_EQ(BookPrint::openIn(frame()), dialog);
    EXPECT_EQ(frame().findChildren<BookPrint*>().size(), 1);
    EXPECT_EQ(dialog->Text1->text(), "my header");
    EXPECT_FALSE(dialog->SSCheck1->isChecked());
    EXPECT_EQ(frame().BookletPath, home.file("b.txt"));
}

TEST_F(BookPrintTest, EachCheckBoxGovernsWhatItsCaptionSays) {
    start();
    for (const bool dateBox : {false, true}) {
        services.port.bytes.clear();
        labels.clear();
        BookPrint* dialog = fivePagesReady();
        ASSERT_NE(dialog, nullptr);
        dialog->Text1->setText("notes");
        dialog->SSCheck1->setChecked(dateBox);
        dialog->SSCheck2->setChecked(!dateBox);
        watchProgress(dialog);
        dialog->SSCommand1->click();
        runJob(dialog);

        EXPECT_EQ(services.port.bytes,
                  expectedFivePageStream(document, "notes", dateBox, !dateBox, kHeaderDate));
        EXPECT_EQ(labels, kFivePageProgress);
        EXPECT_FALSE(printEnabledDuringJob);
        EXPECT_EQ(BookPrint::openIn(frame()), nullptr) << "the dialog closes after the job";
    }
    EXPECT_EQ(services.port.closes, 2);
}

TEST_F(BookPrintTest, CancelInTheErrorBoxEndsTheJobAndTheProgramGoesOn) {
    start();
    frmNotePad* unsaved = active();
    unsaved->Text1->setText("unsaved work");
    ASSERT_TRUE(frame().documents().changed(unsaved->slot()));
    QSignalSpy ended(&frame(), &frmMDI::ended);
    BookPrint* dialog = fivePagesReady();
    services.port.failWritesAfter = 5;
    services.port.writeError = EIO;
    services.messageBox.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    const std::size_t descriptors = openDescriptors();
    dialog->SSCommand1->click();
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
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_EQ(BookPrint::openIn(frame()), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Label1->text(), "Printing has been Cancelled.");
    EXPECT_TRUE(dialog->SSCommand1->isEnabled());

    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().documentWindows().size(), 2);
    EXPECT_EQ(unsaved->Text1->text(), "unsaved work");
    EXPECT_TRUE(frame().documents().changed(unsaved->slot()));

    // The next attempt prints the whole booklet.
    services.port.failWritesAfter = -1;
    services.port.bytes.clear();
    dialog->SSCommand1->click();
    runJob(dialog);
    EXPECT_EQ(services.port.bytes,
              expectedFivePageStream(document, home.file("five.txt"), true, true, kHeaderDate));
    EXPECT_EQ(BookPrint::openIn(frame()), nullptr);
}

TEST_F(BookPrintTest, PrintBookletOnANewDocumentWhoseSaveAsIsCancelled) {
    start();
    frame().NewDocument();
    services.dialog.saveAnswers = {std::nullopt};
    active()->PrintBooklet->trigger();

    ASSERT_EQ(services.dialog.saveRequests.size(), 1u);
    EXPECT_EQ(services.dialog.saveRequests[0].fileName, "");
    EXPECT_EQ(active()->caption(), "Untitled:2");
    EXPECT_EQ(frame().BookletPath, "");
    BookPrint* dialog = BookPrint::openIn(frame());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Text1->text(), "");

    services.messageBox.answers = {MessageAnswer::Cancel};
    dialog->SSCommand1->click();
    runJob(dialog);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "*** Error ***\r\nThat filename is illegal.");
    EXPECT_EQ(services.beep.beeps, 1);
    EXPECT_TRUE(services.port.opened.empty());
    EXPECT_EQ(dialog->Label1->text(), "Printing has been Cancelled.");
}

TEST_F(BookPrintTest, AFailedSaveShowsNoDialog) {
    start();
    std::filesystem::create_directory(home.path() / "gone");
    const std::string path = home.file("gone/doc.txt");
    writeFileBytes(path, "text");
    frame().LoadFileIntoDocument(path);
    std::filesystem::remove_all(home.path() / "gone");
    active()->PrintBooklet->trigger();

    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(BookPrint::openIn(frame()), nullptr);
    EXPECT_EQ(frame().BookletPath, "");
}

// Cancel, the close box, and the end of the program stop a running job.
class StopDuringJob : public BookPrintTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopDuringJob, BetweenTwoStepsWithBothFilesClosed) {
    start();
    BookPrint* dialog = fivePagesReady();
    const std::size_t descriptors = openDescriptors();
    int steps = 0;
    QObject::connect(dialog, &BookPrint::stepped, dialog, [&] {
        if (++steps != 12)
            return;
        switch (GetParam()) {
        case 0:
            dialog->SSCommand2->click();
            break;
        case 1:
            dialog->close();
            break;
        default:
            frame().close();
        }
    });
    dialog->SSCommand1->click();
    runJob(dialog);

    EXPECT_EQ(services.port.closes, 1);
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_FALSE(services.port.bytes.empty());
    const std::string whole =
        expectedFivePageStream(document, home.file("five.txt"), true, true, kHeaderDate);
    EXPECT_LT(services.port.bytes.size(), whole.size());
    EXPECT_EQ(whole.substr(0, services.port.bytes.size()), services.port.bytes);
    EXPECT_EQ(BookPrint::openIn(frame()), nullptr);
}

const char* const kStops[] = {"Cancel", "CloseBox", "ProgramEnd"};

INSTANTIATE_TEST_SUITE_P(BookPrint, StopDuringJob, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kStops[info.param]); });

} // namespace
} // namespace quillet::testing
