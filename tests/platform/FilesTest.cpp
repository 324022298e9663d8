#include "platform/Files.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;
using namespace std::string_literals;

TEST(ReadWholeFile, ReadsEveryByte) {
    TempDir dir;
    const std::string bytes = "a\r\nb\0\xff\n"s;
    writeFileBytes(dir.file("f"), bytes);
    EXPECT_EQ(readWholeFile(dir.file("f")), bytes);
    writeFileBytes(dir.file("empty"), "");
    EXPECT_EQ(readWholeFile(dir.file("empty")), "");
}

// A file that holds more than its length said when it was opened (as /proc files do, whose
// length reads 0) has changed while read: half a text is never taken for the whole.
TEST(ReadWholeFile, RefusesAFileLongerThanItsLength) {
    ASSERT_EQ(regularFileSize("/proc/self/status"), 0u);
    EXPECT_EQ(readWholeFile("/proc/self/status"), SystemError{EIO});
}

TEST(ReadWholeFile, RefusesWhatIsNoReadableFile) {
    TempDir dir;
    EXPECT_EQ(readWholeFile(dir.file("missing")), SystemError{ENOENT});
    EXPECT_EQ(readWholeFile(dir.path().string()), SystemError{EISDIR});
    EXPECT_EQ(regularFileSize(dir.path().string()), std::nullopt);
    EXPECT_EQ(regularFileSize(dir.file("missing")), std::nullopt);
}

TEST(WriteFileAtomically, ReplacesTheContentAndKeepsPermissions) {
    TempDir dir;
    const std::string path = dir.file("doc.txt");
    writeFileBytes(path, "old content");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeFileAtomically(path, "new").ok());
    EXPECT_EQ(readFileBytes(path), "new");
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomically, KeepsTheOwnerOfAnotherUsersFile) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a file to another user";
    TempDir dir;
    const std::string path = dir.file("theirs.txt");
    writeFileBytes(path, "old");
    ASSERT_EQ(chown(path.c_str(), 1234, 5678), 0);
    ASSERT_TRUE(writeFileAtomically(path, "new").ok());
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 5678u);
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string target = dir.file("real/target.txt");
    writeFileBytes(target, "before");
    fs::create_symlink("real/target.txt", dir.path() / "link.txt");
    ASSERT_TRUE(writeFileAtomically(dir.file("link.txt"), "after").ok());
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
    EXPECT_EQ(readFileBytes(target), "after");
}

TEST(WriteFileAtomically, ReportsFailuresWithoutTouchingAnything) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    EXPECT_EQ(writeFileAtomically(dir.file("folder"), "x").error().description(), "Is a directory");
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
    EXPECT_EQ(writeFileAtomically(dir.file("no/such/folder.txt"), "x").error().description(),
              "No such file or directory");
}

// Replacing a device with a new file would destroy it, so it takes the bytes itself. The nodes
// are made in the test's own folder: a fault here cannot touch /dev.
TEST(WriteFileAtomically, WritesDevicesInPlace) {
    TempDir dir;
    const std::string null = dir.file("null");
    const std::string full = dir.file("full");
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "this user may not make device nodes";
    fs::create_symlink(full, dir.path() / "link");
    EXPECT_TRUE(writeFileAtomically(null, "abc\r\n").ok());
    EXPECT_EQ(writeFileAtomically(dir.file("link"), "abc\r\n").error().description(),
              "No space left on device");
    EXPECT_TRUE(fs::is_character_file(null));
    EXPECT_TRUE(fs::is_character_file(full));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

TEST(WriteFileAtomically, APipeThatNobodyReadsFailsAtOnce) {
    TempDir dir;
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(writeFileAtomically(pipe, "x").error().description(), "No such device or address");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

} // namespace
} // namespace quillet
