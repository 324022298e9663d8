#include "platform/Files.h"

#include "support/FileAttributes.h"
#include "support/ScriptedPlatform.h"
#include "support/WatchedPipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using testing::ImmutableAttribute;
using testing::readFileBytes;
using testing::TempDir;
using testing::WatchedPipe;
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

// A sparse file costs no disk, yet reading it would fill the memory with zeros.
TEST(ReadWholeFile, RefusesAFileOverTheLargestBeforeReadingIt) {
    TempDir dir;
    const std::string path = dir.file("sparse");
    writeFileBytes(path, "");
    std::filesystem::resize_file(path, 10'000'000'000);
    EXPECT_EQ(readWholeFile(path, 1'000'000), SystemError{EFBIG});
    writeFileBytes(path, "12345");
    EXPECT_EQ(readWholeFile(path, 5), "12345");
    EXPECT_EQ(readWholeFile(path, 4), SystemError{EFBIG});
}

TEST(ReadWholeFile, RefusesWhatIsNoReadableFile) {
    TempDir dir;
    EXPECT_EQ(readWholeFile(dir.file("missing")), SystemError{ENOENT});
    EXPECT_EQ(readWholeFile(dir.path().string()), SystemError{EISDIR});
    EXPECT_EQ(regularFileSize(dir.path().string()), std::nullopt);
    EXPECT_EQ(regularFileSize(dir.file("missing")), std::nullopt);
}

// A socket bound at path, there while the object lives.
class BoundSocket {
public:
    explicit BoundSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        bound_ =
            ::bind(fd_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    bool bound() const { return bound_; }

private:
    FileDescriptor fd_;
    bool bound_ = false;
};

// Where a file is read, a pipe, a socket or a device is refused at once: a pipe without a
// writer would hang the program in its open, and a device would give bytes without end.
TEST(ReadWholeFile, RefusesPipesSocketsAndDevicesWithoutWaiting) {
    TempDir dir;
    WatchedPipe pipe(dir.file("pipe.htm"));
    ASSERT_TRUE(pipe.made());
    BoundSocket socket(dir.file("socket.htm"));
    ASSERT_TRUE(socket.bound());
    fs::create_symlink("/dev/zero", dir.path() / "zero.htm");
    const std::vector<std::string> refused = {dir.file("pipe.htm"), dir.file("socket.htm"),
                                              "/dev/zero", "/dev/tty", dir.file("zero.htm")};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(openRegularFile(path).error(), SystemError{EINVAL});
        EXPECT_EQ(readWholeFile(path), SystemError{EINVAL});
        const auto never = [](auto) { return false; };
        EXPECT_EQ(readFileInBlocks(path, 1'000, never, never), SystemError{EINVAL});
    }
    EXPECT_FALSE(pipe.readerCame());
}

// Only the start is read, so a sparse file of any length costs nothing.
TEST(ReadFileStart, ReadsNoFurtherThanAsked) {
    TempDir dir;
    const std::string path = dir.file("f");
    writeFileBytes(path, "12345");
    EXPECT_EQ(readFileStart(path, 3), "123");
    EXPECT_EQ(readFileStart(path, 5), "12345");
    EXPECT_EQ(readFileStart(path, 9), "12345");
    EXPECT_EQ(readFileStart(path, 0), "");
    fs::resize_file(path, std::uintmax_t{1} << 40);
    EXPECT_EQ(readFileStart(path, 6), "12345\0"s);
    EXPECT_EQ(readFileStart(dir.file("missing"), 3), SystemError{ENOENT});
    EXPECT_EQ(readFileStart("/dev/zero", 3), SystemError{EINVAL});
}

// Blocks of at most a megabyte, after the length and in order; the refusals of readWholeFile
// come before any block, and either callback can stop the read.
TEST(ReadFileInBlocks, GivesTheLengthThenEveryByteInOrder) {
    TempDir dir;
    std::string bytes(2'500'000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    writeFileBytes(dir.file("f"), bytes);
    std::string read;
    std::uintmax_t told = 0;
    size_t largestBlock = 0;
    const auto sized = [&](std::uintmax_t size) {
        told = size;
        return true;
    };
    const auto take = [&](std::string_view block) {
        largestBlock = std::max(largestBlock, block.size());
        read.append(block);
        return true;
    };
    EXPECT_TRUE(readFileInBlocks(dir.file("f"), bytes.size(), sized, take));
    EXPECT_EQ(told, bytes.size());
    EXPECT_EQ(largestBlock, 1u << 20);
    EXPECT_TRUE(read == bytes);

    EXPECT_EQ(readFileInBlocks(dir.file("f"), bytes.size() - 1, sized, take), SystemError{EFBIG});
    EXPECT_EQ(readFileInBlocks("/proc/self/status", 100'000, sized, take), SystemError{EIO});
    EXPECT_EQ(readFileInBlocks(dir.file("missing"), 100, sized, take), SystemError{ENOENT});
    int blocks = 0;
    const auto count = [&blocks](std::string_view) { return ++blocks > 0; };
    EXPECT_EQ(readFileInBlocks(
                  dir.file("f"), bytes.size(), [](std::uintmax_t) { return false; }, count),
              SystemError{ECANCELED});
    EXPECT_EQ(blocks, 0);
    const auto refuse = [&blocks](std::string_view) { return ++blocks > 1; };
    EXPECT_EQ(readFileInBlocks(
                  dir.file("f"), bytes.size(), [](std::uintmax_t) { return true; }, refuse),
              SystemError{ECANCELED});
    EXPECT_EQ(blocks, 1);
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

// The new file's name is made from the target's: it must fit the folder whatever the target's
// length, up to the longest name the file system takes.
TEST(WriteFileAtomically, SavesAFileWithTheLongestNameTheFolderTakes) {
    TempDir dir;
    for (const size_t length : {247, 248, 255}) {
        SCOPED_TRACE(length);
        const std::string path = dir.file(std::string(length - 4, 'n') + ".txt");
        writeFileBytes(path, "old");
        EXPECT_TRUE(writeFileAtomically(path, "new\r\n").ok());
        EXPECT_EQ(readFileBytes(path), "new\r\n");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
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

// A link another user put in a folder everyone writes is not written through: it could lead
// to any file the writer may change.
TEST(WriteFileAtomically, DoesNotWriteThroughALinkAnotherUserPutInAnOpenFolder) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a link to another user";
    TempDir dir;
    const fs::path open = dir.path() / "open";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all | fs::perms::sticky_bit);
    writeFileBytes(dir.file("victim"), "must stay");
    const std::string planted = (open / "doc.txt").string();
    fs::create_symlink(dir.file("victim"), planted);
    ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);
    EXPECT_EQ(writeFileAtomically(planted, "x"), SystemError{EACCES});
    EXPECT_EQ(readFileBytes(dir.file("victim")), "must stay");
    EXPECT_TRUE(fs::is_symlink(planted));
}

// A file written for its user alone is 0600 whatever the umask, and stays so when rewritten.
TEST(WriteFileAtomically, APrivateFileIsTheUsersAlone) {
    TempDir dir;
    const std::string path = dir.file("private");
    writeFileBytes(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_TRUE(writeFileAtomically(path, "new", FileAccess::Private).ok());
    EXPECT_TRUE(writeFileAtomically(dir.file("new"), "new", FileAccess::Private).ok());
    for (const std::string& file : {path, dir.file("new")})
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << file;
}

// The kept copies of old texts are no one else's to read.
TEST(WriteFileAtomically, TheFolderOfKeptCopiesIsTheUsersAlone) {
    TempDir dir;
    keepCopiesIn(dir.file("cache/kept"));
    const std::string path = dir.file("doc.txt");
    writeFileBytes(path, "old text");
    fs::create_hard_link(path, dir.path() / "other name.txt");
    ASSERT_TRUE(writeFileAtomically(path, "new text"));
    EXPECT_EQ(fs::status(dir.file("cache/kept")).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir.file("cache")).permissions(), fs::perms::owner_all);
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

// Every name of a file with hard links sees the saved text, and the kept copy of the old text is
// gone once the write has worked.
TEST(WriteFileAtomically, WritesAFileWithMoreNamesInPlace) {
    TempDir dir;
    keepCopiesIn(dir.file("cache"));
    const std::string path = dir.file("doc.txt");
    writeFileBytes(path, "old text");
    fs::create_hard_link(path, dir.path() / "other name.txt");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_TRUE(writeFileAtomically(path, "new text\r\n"));
    EXPECT_EQ(readFileBytes(dir.file("other name.txt")), "new text\r\n");
    EXPECT_EQ(readFileBytes(path), "new text\r\n");
    EXPECT_EQ(fs::hard_link_count(path), 2u);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
}

// A write in place that fails half-way (here at the file size limit) puts the old text back.
TEST(WriteFileAtomically, PutsTheOldTextBackWhenAWriteInPlaceFails) {
    TempDir dir;
    keepCopiesIn(dir.file("cache"));
    const std::string path = dir.file("doc.txt");
    writeFileBytes(path, "old text");
    fs::create_hard_link(path, dir.path() / "link.txt");
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const rlimit small{4096, previous.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result<> written = writeFileAtomically(path, std::string(10000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(written, SystemError{EFBIG});
    EXPECT_EQ(readFileBytes(path), "old text");
    EXPECT_EQ(readFileBytes(dir.file("link.txt")), "old text");
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
}

// A folder that takes no new file, the superuser included: its files are written in place.
TEST(WriteFileAtomically, WritesInPlaceInAnImmutableFolder) {
    TempDir dir;
    keepCopiesIn(dir.file("cache"));
    const fs::path folder = dir.path() / "locked";
    fs::create_directories(folder);
    const std::string path = (folder / "doc.txt").string();
    writeFileBytes(path, "old text");
    {
        ImmutableAttribute locked(folder.string());
        if (!locked.applied())
            GTEST_SKIP() << "the file system does not let this user make a folder immutable";
        EXPECT_TRUE(writeFileAtomically(path, "new text\r\n").ok());
        EXPECT_EQ(writeFileAtomically((folder / "new.txt").string(), "x").error(),
                  SystemError{EPERM});
    }
    EXPECT_EQ(readFileBytes(path), "new text\r\n");
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
}

// The user owns the file but may not make files in its folder: the save goes in place. The
// superuser may make files anywhere, so then the write runs in a child as another user.
TEST(WriteFileAtomically, WritesInPlaceInAFolderWhereNoFileCanBeMade) {
    TempDir dir;
    keepCopiesIn(dir.file("cache"));
    const fs::path folder = dir.path() / "locked";
    fs::create_directories(folder);
    fs::create_directories(dir.path() / "cache");
    const std::string path = (folder / "doc.txt").string();
    writeFileBytes(path, "old text");
    const bool asAnotherUser = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (asAnotherUser) {
        fs::permissions(dir.path(), fs::perms::all, fs::perm_options::add);
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(dir.file("cache").c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const auto save = [&path] { return writeFileAtomically(path, "new text\r\n").ok(); };
    if (asAnotherUser) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && save() ? 0 : 1);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
        EXPECT_TRUE(save());
    }
    EXPECT_EQ(readFileBytes(path), "new text\r\n");
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
}

} // namespace
} // namespace quillet
