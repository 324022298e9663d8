/*
 * Runs an owning descriptor wrapper against the real kernel: moves, closing, writes, reads in
 * sequence and reads at an offset. Leaks are found by comparing openDescriptorsOn before, during
 * and after a descriptor's life, so only differences matter, not absolute counts. The last test
 * pins down what that count takes in, which the first one relies on.
 */
#include "platform/FileDescriptor.h"

#include "support/ExpectedBooklet.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>

namespace quillet::testing {
namespace {

TEST(FileDescriptor, IsClosedOnceByItsLastOwner) {
    const TempDir folder;
    // Passing /dev/null as the port makes the count take in descriptors open on it; the folder is
    // empty and adds nothing.
    const auto open = [&folder] { return openDescriptorsOn(folder.path(), "/dev/null"); };
    const std::size_t before = open();
    {
        FileDescriptor first(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        ASSERT_TRUE(first.isOpen());
        FileDescriptor second(std::move(first));
        FileDescriptor last;
        last = std::move(second);
        // One more, not three: a move hands over the same descriptor and does not duplicate it.
        EXPECT_EQ(open(), before + 1);
        EXPECT_TRUE(last.writeAll("bytes").ok());
    }
    EXPECT_EQ(open(), before);
}

TEST(FileDescriptor, ReportsTheSystemsErrorAndClosesOnlyOnce) {
    FileDescriptor readOnly(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(readOnly.isOpen());
    // The descriptor is open, but the kernel answers EBADF for a write to one opened read-only.
    EXPECT_EQ(readOnly.writeAll("x").error(), SystemError{EBADF});
    EXPECT_TRUE(readOnly.close().ok());
    EXPECT_FALSE(readOnly.isOpen());
    EXPECT_TRUE(readOnly.close().ok());
}

TEST(FileDescriptor, ReadsFillTheRoomAndComeShortOnlyAtTheEnd) {
    const TempDir folder;
    writeFileBytes(folder.file("digits"), "0123456789");
    FileDescriptor file(::open(folder.file("digits").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(file.isOpen());
    // The room is cut to the count returned, so a short read shows as a shorter string.
    const auto readUpTo = [&file](std::size_t bytes) {
        std::string room(bytes, '\0');
        const Result<std::size_t> got = file.readUpTo(room.data(), bytes);
        return got ? room.substr(0, *got) : "error";
    };
    const auto readAt = [&file](std::int64_t offset, std::size_t bytes) {
        std::string room(bytes, '\0');
        const Result<std::size_t> got = file.readAt(offset, room.data(), bytes);
        return got ? room.substr(0, *got) : "error";
    };
    EXPECT_EQ(readUpTo(4), "0123");
    EXPECT_EQ(readAt(6, 3), "678");
    EXPECT_EQ(readAt(8, 4), "89");
    // An offset past the end is a success with zero bytes, not a failure.
    EXPECT_EQ(readAt(20, 4), "");
    // Reads at an offset leave the position where the last read ended.
    EXPECT_EQ(readUpTo(4), "4567");
    // Two reads of 4 moved the position to 8, so 2 of the 10 bytes remain.
    EXPECT_EQ(readUpTo(4), "89");
    EXPECT_EQ(readUpTo(4), "");

    FileDescriptor closed;
    char room[4];
    EXPECT_EQ(closed.readUpTo(room, sizeof room).error(), SystemError{EBADF});
    EXPECT_EQ(closed.readAt(0, room, sizeof room).error(), SystemError{EBADF});
}

// The count sees a job's files and its port, never what a library holds open elsewhere, such as the
// descriptors of a thread pool that starts while a job runs.
TEST(FileDescriptor, CountOnAFolderSeesOnlyItsFilesAndThePort) {
    const TempDir folder;
    const TempDir elsewhere;
    // The port lies outside the counted folder, so it counts only when named.
    const std::string port = elsewhere.file("lpt1.prn");
    writeFileBytes(folder.file("page.txt"), "page");
    writeFileBytes(elsewhere.file("other.txt"), "other");
    writeFileBytes(port, "");
    const std::size_t before = openDescriptorsOn(folder.path(), port);

    FileDescriptor outside(::open(elsewhere.file("other.txt").c_str(), O_RDONLY | O_CLOEXEC));
    FileDescriptor device(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(outside.isOpen() && device.isOpen());
    EXPECT_EQ(openDescriptorsOn(folder.path(), port), before);

    FileDescriptor inside(::open(folder.file("page.txt").c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_EQ(openDescriptorsOn(folder.path(), port), before + 1);
    FileDescriptor printer(::open(port.c_str(), O_WRONLY | O_CLOEXEC));
    EXPECT_EQ(openDescriptorsOn(folder.path(), port), before + 2);
    // Without the port argument, printer drops out and inside alone remains.
    EXPECT_EQ(openDescriptorsOn(folder.path()), before + 1);
}

} // namespace
} // namespace quillet::testing
