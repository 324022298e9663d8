/*
 * Checks, on real files, how access is kept to one user: folders made or narrowed to 0700, files
 * narrowed through an open descriptor, and open flags chosen so that a write does not follow
 * another user's link. Modes and owners are set up first, then read back to show what changed and
 * what was left alone. Cases that need another owner come last in their tests, behind a skip, so
 * an ordinary user still runs the rest.
 */
#include "platform/PathSafety.h"

#include "platform/FileDescriptor.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Uses lstat so that a link is not followed, and keeps the set-id and sticky bits so that a stray
// one would show. A failure gives 0, which matches no mode expected in these tests.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(MakePrivateFolder, MakesEveryMissingFolderAndNarrowsAWideOne) {
    TempDir dir;
    const fs::path deep = dir.path() / "a" / "b" / "c";
    // With no umask, the 0700 below must come from makePrivateFolder itself. The mask belongs to
    // the whole process, so it is put back before an assertion can leave the test.
    const mode_t mask = ::umask(0);
    const Result<> made = makePrivateFolder(deep.string());
    ::umask(mask);
    ASSERT_TRUE(made.ok());
    for (const fs::path& folder : {dir.path() / "a", dir.path() / "a" / "b", deep}) {
        EXPECT_EQ(modeOf(folder), 0700u) << folder;
        EXPECT_TRUE(isPrivateFolder(folder.string())) << folder;
    }
    // A folder that already exists is narrowed too, not just accepted.
    fs::permissions(deep, fs::perms::all);
    EXPECT_FALSE(isPrivateFolder(deep.string()));
    EXPECT_TRUE(makePrivateFolder(deep.string()).ok());
    EXPECT_EQ(modeOf(deep), 0700u);
}

// Only this user's regular files are narrowed: chmod on a pipe or a device would change the
// node everyone uses, and another user's file is theirs to keep open.
TEST(NarrowToUser, NarrowsThisUsersRegularFilesAlone) {
    TempDir dir;
    // The group and other bits go and the owner's stay: 0777 becomes 0700 and 0444 becomes 0400,
    // so the result is before & 0700, not a fixed 0600.
    const struct {
        const char* name;
        mode_t before;
        mode_t after;
    } cases[] = {{"shared", 0644, 0600},
                 {"group", 0660, 0600},
                 {"open", 0777, 0700},
                 {"own", 0600, 0600},
                 {"read-only", 0444, 0400}};
    for (const auto& c : cases) {
        const std::string path = dir.file(c.name);
        writeFileBytes(path, "");
        ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        // Reading is enough, since changing a mode takes ownership, not write access; the 0444
        // file could not be opened for writing by an ordinary user.
        const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        narrowToUser(file.get());
        EXPECT_EQ(modeOf(path), c.after) << c.name;
    }
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // mkfifo's mode passes through the umask, chmod's does not, so the wide mode is set here.
    ASSERT_EQ(::chmod(pipe.c_str(), 0666), 0);
    // Without O_NONBLOCK this open would wait for a writer that never comes.
    const FileDescriptor reader(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    narrowToUser(reader.get());
    EXPECT_EQ(modeOf(pipe), 0666u);
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a file to another user";
    const std::string theirs = dir.file("theirs");
    writeFileBytes(theirs, "");
    ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0644), 0);
    const FileDescriptor other(::open(theirs.c_str(), O_RDONLY | O_CLOEXEC));
    // The superuser could change this mode, so its staying 0644 shows a check of the owner, not a
    // refusal by the kernel.
    narrowToUser(other.get());
    EXPECT_EQ(modeOf(theirs), 0644u);
}

// What stands in the folder's place is left alone: a link could lead anywhere, and another
// user's folder is theirs to keep open.
TEST(MakePrivateFolder, RefusesALinkAFileAndAnotherUsersFolder) {
    TempDir dir;
    fs::create_directory(dir.path() / "elsewhere");
    // Wide on purpose: had the link been followed, the mode would have dropped to 0700.
    fs::permissions(dir.path() / "elsewhere", fs::perms::all);
    fs::create_directory_symlink(dir.path() / "elsewhere", dir.path() / "link");
    writeFileBytes(dir.file("file"), "");
    EXPECT_EQ(makePrivateFolder(dir.file("link")).error(), SystemError{ENOTDIR});
    EXPECT_EQ(makePrivateFolder(dir.file("file")).error(), SystemError{ENOTDIR});
    EXPECT_EQ(modeOf(dir.path() / "elsewhere"), 0777u);
    EXPECT_FALSE(isPrivateFolder(dir.file("link")));
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a folder to another user";
    ASSERT_EQ(::chown(dir.file("elsewhere").c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(makePrivateFolder(dir.file("elsewhere")).error(), SystemError{EPERM});
    EXPECT_EQ(modeOf(dir.path() / "elsewhere"), 0777u);
    // The mode is now right and only the owner is wrong, which is still not private.
    fs::permissions(dir.path() / "elsewhere", fs::perms::owner_all);
    EXPECT_FALSE(isPrivateFolder(dir.file("elsewhere")));
}

// In a folder everyone may write, as /tmp, anyone can put a link where the program will write.
TEST(FlagsAgainstPlantedLinks, RefusesOnlyAnotherUsersLinkInAFolderOthersMayWrite) {
    TempDir dir;
    const fs::path open = dir.path() / "open";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all | fs::perms::sticky_bit);
    writeFileBytes(dir.file("target"), "");
    fs::create_symlink(dir.path() / "target", open / "mine");
    fs::create_symlink(dir.path() / "target", dir.path() / "private link");
    writeFileBytes((open / "plain").string(), "");
    // Zero means no extra open flag, so the user's own link is followed.
    EXPECT_EQ(flagsAgainstPlantedLinks((open / "mine").string()), 0);
    // A plain file or a free name could be swapped for a link before the open; O_NOFOLLOW makes
    // that open fail.
    EXPECT_EQ(flagsAgainstPlantedLinks((open / "plain").string()), O_NOFOLLOW);
    EXPECT_EQ(flagsAgainstPlantedLinks((open / "new").string()), O_NOFOLLOW);
    EXPECT_EQ(flagsAgainstPlantedLinks(dir.file("private link")), 0);
    EXPECT_EQ(flagsAgainstPlantedLinks(dir.file("target")), 0);
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a link to another user";
    fs::create_symlink(dir.path() / "target", open / "planted");
    ASSERT_EQ(::lchown((open / "planted").c_str(), kNobody, kNobody), 0);
    // A foreign link already in place gives an error instead of a flag, so the caller learns of it
    // before opening.
    EXPECT_EQ(flagsAgainstPlantedLinks((open / "planted").string()).error(), SystemError{EACCES});
}

} // namespace
} // namespace quillet::testing
