#include "platform/FilePrinterPort.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::testing {
namespace {

TEST(FilePrinterPort, ACaptureFileHoldsOnlyTheLatestJob) {
    TempDir folder;
    const std::string capture = folder.file("lpt1.prn");
    writeFileBytes(capture, "the previous job, longer than this one");
    int error = -1;
    auto stream = FilePrinterPort::openPath(capture, true, error);
    ASSERT_TRUE(stream);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(stream->write("\x1b"
                            "E"),
              0);
    EXPECT_EQ(stream->close(), 0);
    EXPECT_EQ(readFileBytes(capture), "\x1b"
                                      "E");
}

TEST(FilePrinterPort, AMissingDeviceIsNotCreated) {
    TempDir folder;
    const std::string device = folder.file("lp0");
    int error = 0;
    EXPECT_FALSE(FilePrinterPort::openPath(device, false, error));
    EXPECT_EQ(error, ENODEV);
    EXPECT_FALSE(std::filesystem::exists(device));
}

TEST(FilePrinterPort, APipeWithoutReaderFailsInsteadOfWaiting) {
    TempDir folder;
    const std::string pipe = folder.file("printer");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    int error = 0;
    EXPECT_FALSE(FilePrinterPort::openPath(pipe, false, error));
    EXPECT_EQ(error, ENXIO);
}

TEST(FilePrinterPort, APipeWhoseReaderHasGoneReportsTheFailure) {
    TempDir folder;
    const std::string pipe = folder.file("printer");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    int error = 0;
    auto stream = FilePrinterPort::openPath(pipe, false, error);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->write("first"), 0);
    ::close(reader);
    EXPECT_EQ(stream->write("second"), EPIPE);
    EXPECT_EQ(stream->write("third"), EPIPE);
}

} // namespace
} // namespace quillet::testing
