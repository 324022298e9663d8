/*
 * Opens ports on real files, links, pipes and devices, and compares each result with the errno
 * value expected. The second argument of openPath separates a capture file, whose old content is
 * dropped, from a device, which must already exist. Pipes play a printer that is absent, gone or
 * stalled; in each case the port has to answer at once with an error or a byte count.
 */
#include "platform/FilePrinterPort.h"
#include "platform/FileDescriptor.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::testing {
namespace {

TEST(FilePrinterPort, ACaptureFileHoldsOnlyTheLatestJob) {
    TempDir folder;
    const std::string capture = folder.file("lpt1.prn");
    // 38 bytes against the new job's 2, so a file that was overwritten but not emptied would show
    // a leftover tail.
    writeFileBytes(capture, "the previous job, longer than this one");
    auto stream = FilePrinterPort::openPath(capture, true);
    ASSERT_TRUE(stream);
    // The literal is split because E is a hex digit: written together, the escape would swallow
    // it.
    EXPECT_TRUE((*stream)
                    ->write("\x1b"
                            "E")
                    .ok());
    EXPECT_TRUE((*stream)->close().ok());
    EXPECT_EQ(readFileBytes(capture), "\x1b"
                                      "E");
}

// QUILLET_LPT1 may name a file in a folder everyone writes: a link another user put there in
// its place must not turn the job into a write over a file of their choice.
TEST(FilePrinterPort, ACaptureFileInAnOpenFolderIsNotALinkAnotherUserPutThere) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a link to another user";
    TempDir folder;
    const std::filesystem::path open = folder.path() / "open";
    std::filesystem::create_directory(open);
    std::filesystem::permissions(open,
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string victim = folder.file("system file");
    writeFileBytes(victim, "must stay");
    const std::string capture = (open / "lpt1.prn").string();
    std::filesystem::create_symlink(victim, capture);
    // lchown changes the link itself; chown would follow it and give away the victim.
    ASSERT_EQ(::lchown(capture.c_str(), 65534, 65534), 0);
    EXPECT_EQ(FilePrinterPort::openPath(capture, true).error(), SystemError{EACCES});
    EXPECT_EQ(readFileBytes(victim), "must stay");

    // The user's own link there, and a device, still work.
    ASSERT_EQ(::lchown(capture.c_str(), ::geteuid(), ::getegid()), 0);
    auto stream = FilePrinterPort::openPath(capture, true);
    ASSERT_TRUE(stream);
    EXPECT_TRUE((*stream)->close().ok());
    // The link was followed and its target emptied, though nothing was written.
    EXPECT_EQ(readFileBytes(victim), "");
    EXPECT_TRUE(FilePrinterPort::openPath("/dev/null", false));
}

TEST(FilePrinterPort, AMissingDeviceIsNotCreated) {
    TempDir folder;
    const std::string device = folder.file("lp0");
    // A plain open would say ENOENT for a missing path; callers of the port get ENODEV.
    EXPECT_EQ(FilePrinterPort::openPath(device, false).error(), SystemError{ENODEV});
    EXPECT_FALSE(std::filesystem::exists(device));
}

TEST(FilePrinterPort, APipeWithoutReaderFailsInsteadOfWaiting) {
    TempDir folder;
    const std::string pipe = folder.file("printer");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // ENXIO is the kernel's answer to a non-blocking open for writing without a reader; a blocking
    // open would hang here.
    EXPECT_EQ(FilePrinterPort::openPath(pipe, false).error(), SystemError{ENXIO});
}

TEST(FilePrinterPort, APipeWhoseReaderHasGoneReportsTheFailure) {
    TempDir folder;
    const std::string pipe = folder.file("printer");
    // The reader has to exist before openPath, which would otherwise fail with ENXIO.
    FileDescriptor reader = pipeWithReader(pipe);
    ASSERT_TRUE(reader.isOpen());
    auto stream = FilePrinterPort::openPath(pipe, false);
    ASSERT_TRUE(stream);
    EXPECT_TRUE((*stream)->write("first").ok());
    reader.close();
    // Such a write also raises SIGPIPE, which by default ends the process, so this check is
    // reached only if the signal is kept from doing so.
    EXPECT_EQ((*stream)->write("second").error(), SystemError{EPIPE});
    EXPECT_EQ((*stream)->write("third").error(), SystemError{EPIPE});
}

// A reader that stops reading must not hold the writer: the port takes what fits and then
// nothing, at once, and its descriptor tells when it takes bytes again.
TEST(FilePrinterPort, APipeWhoseReaderStopsTakesWhatFitsWithoutWaiting) {
    TempDir folder;
    const std::string pipe = folder.file("printer");
    FileDescriptor reader = pipeWithReader(pipe);
    ASSERT_TRUE(reader.isOpen());
    auto stream = FilePrinterPort::openPath(pipe, false);
    ASSERT_TRUE(stream);
    const std::string job(1 << 20, 'x');
    const Result<std::size_t> first = (*stream)->write(job);
    ASSERT_TRUE(first);
    EXPECT_GT(*first, 0u);
    EXPECT_LT(*first, job.size());
    // A full pipe counts as success with zero bytes, so a caller can tell "wait" from "failed".
    EXPECT_EQ((*stream)->write(job), std::size_t{0});
    pollfd ready{(*stream)->readyDescriptor(), POLLOUT, 0};
    EXPECT_EQ(::poll(&ready, 1, 0), 0);

    char buffer[65536];
    // The writer is still open, so this loop ends not at an end of file but when a non-blocking
    // read finds the pipe empty.
    while (::read(reader.get(), buffer, sizeof buffer) > 0) {
    }
    EXPECT_EQ(::poll(&ready, 1, 0), 1);
    EXPECT_GT(*(*stream)->write(job), 0u);
}

} // namespace
} // namespace quillet::testing
