/*
 * Runs whole booklet jobs on a scripted printer port and message box, or on a port that writes a
 * real file, and compares the bytes sent with an expected stream. The fixture writes the five-page
 * document into a temporary folder, and run() steps a job until it is no longer Running. A test
 * sets the port's capacity, its failures and the answers to the boxes before it steps the job,
 * then reads back the bytes, boxes, opens and closes that the services recorded.
 */
#include "booklet/BookletJob.h"
#include "platform/FilePrinterPort.h"
#include "support/ExpectedBooklet.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace quillet::testing {
namespace {

class BookletJobTest : public ::testing::Test {
protected:
    BookletJobTest() {
        writeFileBytes(path, document.content);
        services.messageBox.onShow = [this](const ScriptedMessageBox::Shown& box) {
            ASSERT_LT(services.messageBox.shown.size(), 50u) << "a job that never ends";
            // The box between the two passes is the one moment when the port holds the first pass
            // alone, so its bytes are copied here for a separate comparison.
            if (box.title == "Waiting")
                atWait = services.port.bytes;
        };
    }

    // Steps the job to its end, noting each new progress text.
    BookletJob::State run(BookletJob& job) {
        // The starting text goes in before the loop, so back() has something to return and a text
        // that lasts several steps is noted once.
        progress.push_back(job.progress());
        while (job.state() == BookletJob::State::Running) {
            job.step();
            if (job.progress() != progress.back())
                progress.push_back(job.progress());
        }
        return job.state();
    }

    TempDir folder;
    ScriptedPlatform services;
    FivePageDocument document = fivePageDocument();
    // Built from folder, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    std::string path = folder.file("five.txt");
    HeaderSettings header{"notes", true, true};
    const PrinterDevice lpt1{"/dev/lp0", false};
    std::vector<std::string> progress;
    std::string atWait;
};

// An ASCII document with CR LF line ends: its stream is the designed one, byte for byte.
TEST_F(BookletJobTest, SendsTheFivePageBookletInTwoPasses) {
    BookletJob job(services.platform(), lpt1, path, header);
    ASSERT_EQ(run(job), BookletJob::State::Finished);

    EXPECT_EQ(services.port.bytes,
              expectedFivePageStream(document, "notes", true, true, kHeaderDate));
    EXPECT_EQ(atWait, expectedFivePageFirstPass(document, "notes", true, true, kHeaderDate));
    // Both passes go through one opening of the port; it stays open while the wait box is up and
    // is closed once at the end.
    EXPECT_EQ(services.port.opened, std::vector<std::string>{lpt1.path});
    EXPECT_EQ(services.port.closes, 1);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    const auto& wait = services.messageBox.shown[0];
    EXPECT_EQ(wait.text,
              "First Pass has been Completed.\r\nInsert paper back in tray and Click OK");
    EXPECT_EQ(wait.title, "Waiting");
    EXPECT_EQ(wait.buttons, MessageButtons::Ok);
    EXPECT_EQ(wait.icon, MessageIcon::None);
    EXPECT_EQ(progress, kFivePageProgress);
}

TEST_F(BookletJobTest, WritesTheStreamToTheFileNamedForThePort) {
    const std::string capture = folder.file("lpt1.prn");
    writeFileBytes(capture, "an older job that is longer than anything a new one could be");
    FilePrinterPort port;
    const std::size_t descriptors = openDescriptorsOn(folder.path());
    {
        BookletJob job(services.with(port), PrinterDevice{capture, true}, path,
                       HeaderSettings{"", false, false});
        ASSERT_EQ(run(job), BookletJob::State::Finished);
        // Counted while the job object still exists, so it is the end of the job that closes the
        // files and not the destructor.
        EXPECT_EQ(openDescriptorsOn(folder.path()), descriptors);
    }
    // Comparing the whole file also shows that nothing of the older content is left before or
    // after the new stream.
    EXPECT_EQ(readFileBytes(capture),
              expectedFivePageStream(document, "", false, false, kHeaderDate));
}

TEST_F(BookletJobTest, APortFileInAMissingFolderIsAPathThatDoesNotExist) {
    FilePrinterPort port;
    // Cancel ends the job at the first box, which leaves exactly one message to check.
    services.messageBox.answers = {MessageAnswer::Cancel};
    BookletJob job(services.with(port), PrinterDevice{folder.file("no such folder/lpt1.prn"), true},
                   path, header);
    ASSERT_EQ(run(job), BookletJob::State::Cancelled);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "*** Error ***\r\nThat path doesn't exist.");
}

// A busy port takes part of a send: the job waits without a step ever blocking, sends the rest
// first when the port takes bytes again, and loses or repeats nothing.
TEST_F(BookletJobTest, ABusyPortHoldsTheJobUntilItTakesTheRest) {
    services.port.capacity = 1000;
    BookletJob job(services.platform(), lpt1, path, header);
    // The limit of 100 steps keeps the test from looping forever if the port never fills; the
    // assertion after the loop tells which of the two ended it.
    for (int steps = 0; steps < 100 && !job.waitingForPort(); ++steps)
        job.step();
    ASSERT_TRUE(job.waitingForPort());
    EXPECT_EQ(services.port.bytes.size(), 1000u);
    // Steps taken while the port is full return with the job still Running and add no byte, so the
    // count stays at 1000.
    for (int steps = 0; steps < 5; ++steps)
        EXPECT_EQ(job.step(), BookletJob::State::Running);
    EXPECT_EQ(services.port.bytes.size(), 1000u);
    EXPECT_TRUE(job.waitingForPort());

    services.port.capacity = SIZE_MAX;
    ASSERT_EQ(run(job), BookletJob::State::Finished);
    EXPECT_EQ(services.port.bytes,
              expectedFivePageStream(document, "notes", true, true, kHeaderDate));
    // A busy port is no error: the only box is the usual one between the passes.
    EXPECT_TRUE(services.messageBox.shown.size() == 1u &&
                services.messageBox.shown[0].title == "Waiting");
}

TEST_F(BookletJobTest, CancelWhileThePortIsBusyClosesBothFiles) {
    services.port.capacity = 1000;
    const std::size_t descriptors = openDescriptorsOn(folder.path());
    BookletJob job(services.platform(), lpt1, path, header);
    for (int steps = 0; steps < 100 && !job.waitingForPort(); ++steps)
        job.step();
    ASSERT_TRUE(job.waitingForPort());
    job.cancel();
    EXPECT_EQ(job.state(), BookletJob::State::Cancelled);
    // A cancelled job no longer reports that it waits, so a caller that polls for the port has
    // nothing left to wait for.
    EXPECT_FALSE(job.waitingForPort());
    EXPECT_EQ(services.port.closes, 1);
    // The port's path lies outside the folder, so this count speaks for the document file and the
    // count of closes speaks for the port.
    EXPECT_EQ(openDescriptorsOn(folder.path()), descriptors);
}

TEST_F(BookletJobTest, OkRetriesAFailedOperationFromItsBeginning) {
    services.port.failOpens = 1;
    services.port.openError = ENODEV;
    services.port.failWritesAfter = 4; // the text of page 1
    services.port.writeFailures = 2;
    services.port.writeError = EIO;
    BookletJob job(services.platform(), lpt1, path, header);
    ASSERT_EQ(run(job), BookletJob::State::Finished);

    // A write tried again after a failure must leave no gap and no repeated part, so the stream
    // equals that of a job without errors.
    EXPECT_EQ(services.port.bytes,
              expectedFivePageStream(document, "notes", true, true, kHeaderDate));
    // One failed open and two failed writes give three error boxes, and the box between the passes
    // makes four. Only the three errors beep.
    ASSERT_EQ(services.messageBox.shown.size(), 4u);
    for (int i : {0, 1, 2}) {
        const auto& box = services.messageBox.shown[i];
        EXPECT_EQ(box.title, "ERROR");
        EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
        EXPECT_EQ(box.icon, MessageIcon::Critical);
    }
    EXPECT_EQ(services.messageBox.shown[0].text, "*** Error ***\r\nDevice is unavailable.");
    EXPECT_EQ(services.messageBox.shown[1].text,
              "*** Error ***\r\nDevice Input/Output Error (Check Printer!).");
    EXPECT_EQ(services.messageBox.shown[3].title, "Waiting");
    EXPECT_EQ(services.beep.beeps, 3);
    // The failed open is recorded as well as the one that succeeded, but only the successful one
    // has a close to match.
    EXPECT_EQ(services.port.opened.size(), 2u);
    EXPECT_EQ(services.port.closes, 1);
}

TEST_F(BookletJobTest, CancelEndsTheJobWithBothFilesClosed) {
    services.port.failWritesAfter = 7;
    services.port.writeError = ENOSPC;
    // The two OK answers try the failing write again and the third gives up, which makes three
    // boxes.
    services.messageBox.answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Cancel};
    const std::size_t descriptors = openDescriptorsOn(folder.path());
    BookletJob job(services.platform(), lpt1, path, header);
    ASSERT_EQ(run(job), BookletJob::State::Cancelled);

    EXPECT_EQ(openDescriptorsOn(folder.path()), descriptors);
    EXPECT_EQ(services.port.closes, 1);
    ASSERT_EQ(services.messageBox.shown.size(), 3u);
    EXPECT_EQ(services.messageBox.shown[2].text, "*** Error ***\r\nDisk is full.");
    EXPECT_EQ(job.progress(), "Printing has been Cancelled.");
    EXPECT_EQ(job.step(), BookletJob::State::Cancelled);
    // The count stays at the seven writes that succeeded: neither the three failed attempts nor
    // the further step() on the ended job adds to it.
    EXPECT_EQ(services.port.writes, 7);
}

TEST_F(BookletJobTest, AFileThatShrankAfterItWasCutCannotBeReadPastItsEnd) {
    services.messageBox.answers = {MessageAnswer::Cancel};
    BookletJob job(services.platform(), lpt1, path, header);
    job.step(); // the page table
    // The page table still describes the five-page file, but only 7 bytes are left, so the next
    // read of a page reaches past the end.
    writeFileBytes(path, "short\r\n");
    ASSERT_EQ(run(job), BookletJob::State::Cancelled);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text,
              "*** Error ***\r\nThis file has a nonstandard end-of-file marker\r\nor an attempt "
              "was made to read beyond the end-\r\nof-file marker.");
}

TEST_F(BookletJobTest, WithoutAFileNameNothingIsPrinted) {
    // OK only repeats the same failure, since the name is still empty, and the job has to be
    // cancelled to end. The failure comes before the port is opened.
    services.messageBox.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    BookletJob job(services.platform(), lpt1, "", header);
    ASSERT_EQ(run(job), BookletJob::State::Cancelled);
    ASSERT_EQ(services.messageBox.shown.size(), 2u);
    EXPECT_EQ(services.messageBox.shown[1].text, "*** Error ***\r\nThat filename is illegal.");
    EXPECT_TRUE(services.port.opened.empty());
}

TEST_F(BookletJobTest, AOnePageDocumentLeavesTheOtherHalvesEmpty) {
    writeFileBytes(path, "only\r\n\f");
    BookletJob job(services.platform(), lpt1, path, HeaderSettings{"", false, false});
    ASSERT_EQ(run(job), BookletJob::State::Finished);
    std::string expected = expectedSetup() + esc("&f2y2X") + esc("&a0r95C") +
                           expectedHeader("", 1, false, false, kHeaderDate) + "only\r\n" + "\f";
    // Each turn ends one set-up with a reset and begins the next, so the loop leaves a set-up open
    // for the header of page 2.
    for (int i = 0; i < 10; ++i)
        expected += esc("E") + expectedSetup();
    // Page 2, after the form feed, is empty but there: the second side prints its header.
    expected +=
        esc("&f1y2X") + esc("&a0r0C") + expectedHeader("", 2, false, false, kHeaderDate) + "\f";
    expected += esc("E");
    // The order is now set-up then reset, because the reset that ends page 2 has just been added;
    // the stream therefore ends with a reset.
    for (int i = 0; i < 10; ++i)
        expected += expectedSetup() + esc("E");
    EXPECT_EQ(services.port.bytes, expected);
}

TEST_F(BookletJobTest, BareLineFeedsAddLineTerminationToEverySetup) {
    writeFileBytes(path, "one\ntwo\n");
    BookletJob job(services.platform(), lpt1, path, HeaderSettings{"", false, false});
    ASSERT_EQ(run(job), BookletJob::State::Finished);
    // The line feeds go out unchanged, and this added sequence makes the printer return to the
    // left margin at each of them.
    const std::string setup = expectedSetup() + esc("&k2G");
    // A reset ends every set-up's line termination, so each set-up selects it again.
    std::string expected = setup + esc("&f2y2X") + esc("&a0r95C") +
                           expectedHeader("", 1, false, false, kHeaderDate) + "one\ntwo\n" + "\f";
    for (int i = 0; i < 10; ++i)
        expected += esc("E") + setup;
    // No form feed follows the text, so there is no page 2 here: its side gets no header, only the
    // form feed and the reset.
    expected += "\f" + esc("E");
    for (int i = 0; i < 10; ++i)
        expected += setup + esc("E");
    EXPECT_EQ(services.port.bytes, expected);
}

TEST_F(BookletJobTest, TextAboveAsciiPrintsInTheWindows1252SymbolSet) {
    // An 8-bit document goes as it is; a UTF-8 one, and the header, as Windows-1252. An ASCII
    // document needs the symbol set for such a header all the same.
    const std::vector<std::pair<std::string, std::string>> documents = {
        {"na\xefve caf\xe9\r\n", "na\xefve caf\xe9\r\n"},
        {"na\xc3\xafve caf\xc3\xa9\r\n", "na\xefve caf\xe9\r\n"},
        {"plain\r\n", "plain\r\n"},
    };
    for (const auto& [content, printed] : documents) {
        // One scripted port serves all three jobs and keeps adding to its bytes, so they are
        // cleared before each.
        services.port.bytes.clear();
        writeFileBytes(path, content);
        BookletJob job(services.platform(), lpt1, path,
                       HeaderSettings{"caf\xc3\xa9", false, false});
        ASSERT_EQ(run(job), BookletJob::State::Finished);
        const std::string setup = expectedSetup() + esc("(19U");
        // The header is put in capitals before it is converted: the UTF-8 letter C3 A9 becomes its
        // capital, the single byte C9.
        const std::string firstSide = setup + esc("&f2y2X") + esc("&a0r95C") +
                                      expectedHeader("CAF\xc9", 1, false, false, kHeaderDate) +
                                      printed + "\f";
        EXPECT_EQ(services.port.bytes.substr(0, firstSide.size()), firstSide);
        // After the first side come ten resets with set-ups, then a form feed and a reset, then
        // ten set-ups with resets. A reset is 2 bytes, so that is 20 times the set-up plus 2, and
        // 3 bytes for the form feed and reset in between.
        EXPECT_EQ(services.port.bytes.size(), firstSide.size() + 20 * (setup.size() + 2) + 3);
    }
}

TEST_F(BookletJobTest, HeaderChangesReachThePagesNotYetSent) {
    BookletJob job(services.platform(), lpt1, path, HeaderSettings{"notes", true, true});
    // Stops as soon as the header of page 3 has gone out. The assertion ends the test if the job
    // is over before that.
    while (services.port.bytes.find("Page 3") == std::string::npos)
        ASSERT_EQ(job.step(), BookletJob::State::Running);
    job.setHeader(HeaderSettings{"notes", false, false});
    ASSERT_EQ(run(job), BookletJob::State::Finished);
    EXPECT_EQ(services.port.bytes.find("Page 5"), std::string::npos);
    // A missing page number could also mean that page 5 was not printed, so its plain header is
    // looked for as well.
    EXPECT_NE(services.port.bytes.find(expectedHeader("notes", 5, false, false, kHeaderDate)),
              std::string::npos);
}

} // namespace
} // namespace quillet::testing
