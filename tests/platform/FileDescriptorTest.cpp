/*
 * Counts the process's open descriptors around a chain of moves to show that one owner at a time
 * closes the file, and checks the error a failed write reports.
 */
#include "platform/FileDescriptor.h"

#include "support/ExpectedBooklet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>

namespace quillet::testing {
namespace {

TEST(FileDescriptor, IsClosedOnceByItsLastOwner) {
    const std::size_t before = openDescriptors();
    {
        FileDescriptor first(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        ASSERT_TRUE(first.isOpen());
        FileDescriptor second(std::move(first));
        FileDescriptor last;
        last = std::move(second);
        // Two moves still leave one descriptor open.
        EXPECT_EQ(openDescriptors(), before + 1);
        EXPECT_TRUE(last.writeAll("bytes").ok());
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST(FileDescriptor, ReportsTheSystemsErrorAndClosesOnlyOnce) {
    FileDescriptor readOnly(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(readOnly.isOpen());
    // The descriptor is open for reading only, so the write fails with EBADF.
    EXPECT_EQ(readOnly.writeAll("x").error(), SystemError{EBADF});
    EXPECT_TRUE(readOnly.close().ok());
    EXPECT_FALSE(readOnly.isOpen());
    EXPECT_TRUE(readOnly.close().ok());
}

} // namespace
} // namespace quillet::testing
