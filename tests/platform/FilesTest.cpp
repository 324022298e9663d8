#include "platform/Files.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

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

TEST(ReadWholeFile, RefusesWhatIsNoReadableFile) {
    TempDir dir;
    int error = 0;
    EXPECT_EQ(readWholeFile(dir.file("missing"), &error), std::nullopt);
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(readWholeFile(dir.path().string(), &error), std::nullopt);
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(regularFileSize(dir.path().string()), std::nullopt);
    EXPECT_EQ(regularFileSize(dir.file("missing")), std::nullopt);
}

TEST(WriteFileAtomically, ReplacesTheContentAndKeepsPermissions) {
    TempDir dir;
    const std::string path = dir.file("doc.txt");
    writeFileBytes(path, "old content");
    chmod(path.c_str(), 0640);
    ASSERT_EQ(writeFileAtomically(path, "new"), "");
    EXPECT_EQ(readFileBytes(path), "new");
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string target = dir.file("real/target.txt");
    writeFileBytes(target, "before");
    fs::create_symlink("real/target.txt", dir.path() / "link.txt");
    ASSERT_EQ(writeFileAtomically(dir.file("link.txt"), "after"), "");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
    EXPECT_EQ(readFileBytes(target), "after");
}

TEST(WriteFileAtomically, ReportsFailuresWithoutTouchingAnything) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    EXPECT_EQ(writeFileAtomically(dir.file("folder"), "x"), "Is a directory");
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
    EXPECT_EQ(writeFileAtomically(dir.file("no/such/folder.txt"), "x"),
              "No such file or directory");
}

} // namespace
} // namespace quillet
