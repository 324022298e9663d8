#include "platform/SaveRecord.h"

#include "platform/Files.h"
#include "support/InterruptedWrite.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using testing::readFileBytes;
using testing::saveKilledAfter;
using testing::TempDir;
using testing::writeFileBytes;

const std::string kOld = "old text\r\n";
const std::string kNew(100000, 'n');

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One field of a record as the program writes it: its length, a line end, its bytes.
std::string field(const std::string& text) {
    return std::to_string(text.size()) + "\n" + text;
}

class InterruptedSaves : public ::testing::Test {
protected:
    InterruptedSaves() {
        keepCopiesIn(dir.file("cache"));
        writeFileBytes(path, kOld);
    }

    TempDir dir;
    const std::string path = dir.file("doc.txt");
};

// The system kills the saving child half-way through the write over a file with two names.
TEST_F(InterruptedSaves, AWriteInPlaceCutShortIsFoundAndPutBack) {
    fs::create_hard_link(path, dir.path() / "other name.txt");
    ASSERT_TRUE(saveKilledAfter(path, kNew, 50000));
    const std::string mixed = readFileBytes(path);
    ASSERT_EQ(mixed.size(), 50000u) << "neither old nor new";

    std::vector<InterruptedSave> found = interruptedSaves();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].target, path);
    EXPECT_TRUE(interruptedSaves().empty()) << "held while it is being asked about";
    ASSERT_TRUE(putBack(found[0]));
    EXPECT_EQ(readFileBytes(path), kOld);
    EXPECT_EQ(readFileBytes(dir.file("other name.txt")), kOld);
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
    EXPECT_TRUE(interruptedSaves().empty());
}

TEST_F(InterruptedSaves, ForgettingOneKeepsTheFileAsItIs) {
    fs::create_hard_link(path, dir.path() / "other name.txt");
    ASSERT_TRUE(saveKilledAfter(path, kNew, 50000));
    const std::string mixed = readFileBytes(path);
    std::vector<InterruptedSave> found = interruptedSaves();
    ASSERT_EQ(found.size(), 1u);
    forget(found[0]);
    EXPECT_EQ(readFileBytes(path), mixed);
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
}

// The new file beside the document is left half-written by the kill; the next start removes
// it, and no other file of a name like it.
TEST_F(InterruptedSaves, TheNewFileOfASaveCutShortIsRemovedAtTheNextStart) {
    writeFileBytes(dir.file(".doc.txt.abcdef"), "named by no record");
    ASSERT_TRUE(saveKilledAfter(path, kNew, 50000));
    ASSERT_EQ(namesIn(dir.path()).size(), 4u) << "the new file is left beside the document";

    EXPECT_TRUE(interruptedSaves().empty());
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{".doc.txt.abcdef", "cache", "doc.txt"}));
    EXPECT_EQ(readFileBytes(path), kOld);
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
}

// A record names the file to remove; one that names another file than its own temporary, or a
// file of another user, removes nothing.
TEST_F(InterruptedSaves, OnlyTheTemporaryFileARecordNamedAndOfThisUserIsRemoved) {
    const std::string ofAnother = dir.file(".doc.txt.BBBBBB");
    writeFileBytes(ofAnother, "another user's");
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(::chown(ofAnother.c_str(), 65534, 65534), 0);
    }
    fs::create_directories(keptCopyFolder());
    writeFileBytes(keptCopyFolder() + "/save-AAAAAA",
                   "Quillet save\n" + field("beside") + field(path) + field(path));
    writeFileBytes(keptCopyFolder() + "/save-BBBBBB",
                   "Quillet save\n" + field("beside") + field(path) + field(ofAnother));

    EXPECT_TRUE(interruptedSaves().empty());
    EXPECT_EQ(readFileBytes(path), kOld);
    EXPECT_EQ(fs::exists(ofAnother), asRoot) << "removed only when this user's";
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
}

// What a child process does with a write in place before it stops: waits to be killed, or ends
// without removing its record.
pid_t childWritingInPlace(const std::string& path, const std::string& over, bool wait) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        Result<SaveRecord> record = SaveRecord::keepingCopy(path, kOld, kNew);
        if (!record || !overwriteFile(path, over))
            ::_exit(1);
        const char done = 1;
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(1);
        while (wait)
            ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char done = 0;
    const bool written = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    return written ? child : -1;
}

TEST_F(InterruptedSaves, TheRecordOfASaveUnderWayIsLeftAlone) {
    const pid_t child = childWritingInPlace(path, "half", true);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(interruptedSaves().empty());
    EXPECT_EQ(namesIn(keptCopyFolder()).size(), 1u);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(interruptedSaves().size(), 1u);
}

// A kill after the write, before its record went: the file holds the new content, and nothing
// is asked.
TEST_F(InterruptedSaves, AWriteThatFinishedIsNotAskedAbout) {
    const pid_t child = childWritingInPlace(path, kNew, false);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(namesIn(keptCopyFolder()).size(), 1u);
    EXPECT_TRUE(interruptedSaves().empty());
    EXPECT_EQ(readFileBytes(path), kNew);
    EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
}

// A record written by any build tells the new content by the same hash: 64-bit FNV-1a, whose
// value for "foobar" is 0x85944171f73967e8.
TEST_F(InterruptedSaves, TheNewContentIsToldByAHashFixedByDefinition) {
    const struct {
        std::string hash;
        bool asked;
    } cases[] = {
        {"9625390261332436968", false},
        {"9625390261332436969", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hash);
        writeFileBytes(path, "foobar");
        fs::create_directories(keptCopyFolder());
        writeFileBytes(keptCopyFolder() + "/save-AAAAAA",
                       "Quillet save\n" + field("in place") + field(path) +
                           field(std::to_string(kOld.size())) + field("6") + field(c.hash) + kOld);
        std::vector<InterruptedSave> found = interruptedSaves();
        EXPECT_EQ(found.size(), c.asked ? 1u : 0u);
        for (InterruptedSave& save : found)
            forget(save);
        EXPECT_TRUE(fs::is_empty(keptCopyFolder()));
    }
}

} // namespace
} // namespace quillet
