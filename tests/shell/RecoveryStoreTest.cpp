#include "shell/RecoveryStore.h"

#include "support/ScriptedPlatform.h"
#include "support/WatchedPipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::vector<RecoveredText> kTexts = {
    {"Untitled:1", "", "typed\r\nbut never saved"},
    {"/HOME/A\nB.TXT", "/home/a\nb.txt", "bytes \0\xff and\r\n9\n"s},
};

// A child process writes the texts to the folder and waits, holding its lock, until it is
// killed; the pipe says when it has written.
pid_t writeInChild(const std::string& folder) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        RecoveryStore store(folder);
        for (int slot = 1; slot <= static_cast<int>(kTexts.size()); ++slot)
            if (!store.write(slot, kTexts[static_cast<std::size_t>(slot - 1)]))
                ::_exit(1);
        const char done = 1;
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    const bool written = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    return written ? child : -1;
}

std::vector<RecoveredText> sorted(std::vector<RecoveredText> texts) {
    std::sort(texts.begin(), texts.end(),
              [](const auto& a, const auto& b) { return a.caption > b.caption; });
    return texts;
}

std::vector<RecoveredText> sorted(const std::vector<LeftOverText>& left) {
    std::vector<RecoveredText> texts;
    for (const LeftOverText& one : left)
        texts.push_back(one.text);
    return sorted(std::move(texts));
}

TEST(RecoveryStore, OnlyTheTextOfAProgramThatDiedIsLeftOver) {
    TempDir folder;
    const pid_t child = writeInChild(folder.path().string());
    ASSERT_GT(child, 0);
    RecoveryStore store(folder.path().string());
    EXPECT_TRUE(store.leftOver().empty()) << "the child still runs";

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(sorted(store.leftOver()), sorted(kTexts));

    for (const LeftOverText& left : store.leftOver())
        store.discard(left);
    EXPECT_TRUE(store.leftOver().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "only this program's lock file stays";
}

// Another program's start and end, which offers and then clears what dead programs left, and
// removes its own files, leave the text of a program that still runs alone.
TEST(RecoveryStore, AnotherProgramNeitherOffersNorRemovesTheTextOfOneThatRuns) {
    TempDir folder;
    const pid_t child = writeInChild(folder.path().string());
    ASSERT_GT(child, 0);
    {
        RecoveryStore other(folder.path().string());
        EXPECT_TRUE(other.leftOver().empty());
        for (const LeftOverText& left : other.leftOver())
            other.discard(left);
        ASSERT_TRUE(other.write(1, kTexts[0]));
        other.removeAll();
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    RecoveryStore next(folder.path().string());
    EXPECT_EQ(sorted(next.leftOver()), sorted(kTexts));
}

// A store that goes without its normal end stands for a killed program; the next one may get
// the same process number, as this one does here, and must still find the text.
TEST(RecoveryStore, AProgramWithTheNumberOfOneThatDiedFindsItsText) {
    TempDir folder;
    {
        RecoveryStore killed(folder.path().string());
        ASSERT_TRUE(killed.write(1, kTexts[0]));
    }
    RecoveryStore store(folder.path().string());
    ASSERT_TRUE(store.write(1, kTexts[1]));
    EXPECT_EQ(sorted(store.leftOver()), std::vector<RecoveredText>{kTexts[0]});
    store.removeAll();
    EXPECT_EQ(sorted(store.leftOver()), std::vector<RecoveredText>{kTexts[0]});
}

// The other text of the same program stays until it too has been restored or refused, and its
// program's lock file with it, so that it is still offered.
TEST(RecoveryStore, DiscardingOneTextLeavesTheOtherOfItsProgram) {
    TempDir folder;
    const pid_t child = writeInChild(folder.path().string());
    ASSERT_GT(child, 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    RecoveryStore store(folder.path().string());
    std::vector<LeftOverText> left = store.leftOver();
    ASSERT_EQ(left.size(), 2u);
    store.discard(left[0]);
    EXPECT_EQ(sorted(store.leftOver()), std::vector<RecoveredText>{left[1].text});
    store.discard(left[1]);
    EXPECT_TRUE(store.leftOver().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "only this program's lock file stays";
}

// A folder that cannot be made when the program starts (here a file stands in its way) fails
// the write that needs it, and is made, with this program's lock, once it can be.
TEST(RecoveryStore, AFolderThatCouldNotBeMadeIsTriedAgainAtEachWrite) {
    TempDir home;
    const fs::path folder = home.path() / "state" / "recovery";
    writeFileBytes((home.path() / "state").string(), "in the way");
    {
        RecoveryStore store(folder.string());
        EXPECT_EQ(store.write(1, kTexts[0]), SystemError{ENOTDIR});
        fs::remove(home.path() / "state");
        ASSERT_TRUE(store.write(1, kTexts[0]));
    }
    RecoveryStore next(folder.string());
    EXPECT_EQ(sorted(next.leftOver()), std::vector<RecoveredText>{kTexts[0]});
}

// The path of another recovery file of the program that wrote the one file in folder.
std::string besideTheOnlyRecoveryFile(const fs::path& folder, const std::string& name) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".lock")
            return (folder / (entry.path().stem().string() + name)).string();
    return {};
}

// A pipe among the recovery files would hang every start in its open, waiting for a writer.
TEST(RecoveryStore, APipeInThePlaceOfARecoveryFileIsPassedOver) {
    TempDir folder;
    {
        RecoveryStore killed(folder.path().string());
        ASSERT_TRUE(killed.write(1, kTexts[0]));
    }
    WatchedPipe pipe(besideTheOnlyRecoveryFile(folder.path(), "-2.rec"));
    ASSERT_TRUE(pipe.made());
    RecoveryStore store(folder.path().string());
    EXPECT_EQ(sorted(store.leftOver()), std::vector<RecoveredText>{kTexts[0]});
    EXPECT_FALSE(pipe.readerCame());
}

// A sparse file costs no disk, yet reading it would ask for more memory than there is; one
// longer than any text a window holds is damage and passed over.
TEST(RecoveryStore, ARecoveryFileLongerThanAnyTextIsPassedOver) {
    TempDir folder;
    {
        RecoveryStore killed(folder.path().string());
        ASSERT_TRUE(killed.write(1, kTexts[0]));
        ASSERT_TRUE(killed.write(2, kTexts[1]));
    }
    const std::string huge = besideTheOnlyRecoveryFile(folder.path(), "-2.rec");
    fs::resize_file(huge, std::uintmax_t{1} << 40);
    RecoveryStore store(folder.path().string());
    EXPECT_EQ(sorted(store.leftOver()), std::vector<RecoveredText>{kTexts[0]});
}

// A program that a signal ended with no changed window leaves only its lock file; the next
// start removes it, and keeps the lock file of one that left a text.
TEST(RecoveryStore, TheLockFileOfAProgramThatLeftNoTextGoesAtTheNextStart) {
    TempDir folder;
    const auto files = [&folder] {
        return std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator());
    };
    { RecoveryStore ended(folder.path().string()); }
    ASSERT_EQ(files(), 1);
    {
        RecoveryStore killed(folder.path().string());
        ASSERT_TRUE(killed.write(1, kTexts[0]));
    }
    EXPECT_EQ(files(), 2) << "the killed one's lock and text stay";
    RecoveryStore next(folder.path().string());
    EXPECT_EQ(files(), 3);
    EXPECT_EQ(sorted(next.leftOver()), std::vector<RecoveredText>{kTexts[0]});
}

TEST(RecoveryStore, AFolderItMakesIsTheUsersAlone) {
    TempDir home;
    const fs::path folder = home.path() / "state" / "recovery";
    RecoveryStore store(folder.string());
    ASSERT_TRUE(store.write(1, kTexts[0]));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder.parent_path()).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
    store.removeAll();
}

// Unsaved text is no one else's to read: a folder that others may open is narrowed first.
TEST(RecoveryStore, AnOpenFolderIsNarrowedBeforeTextGoesIn) {
    TempDir home;
    const fs::path folder = home.path() / "recovery";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);
    RecoveryStore store(folder.string());
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    ASSERT_TRUE(store.write(1, kTexts[0]));
    store.removeAll();
}

// A link or a file in the folder's place, or another user's folder, is neither written into
// nor read: what it holds could be anyone's.
TEST(RecoveryStore, AFolderThatIsNotTheUsersOwnIsNeitherWrittenNorRead) {
    TempDir home;
    const fs::path elsewhere = home.path() / "elsewhere";
    {
        RecoveryStore killed(elsewhere.string());
        ASSERT_TRUE(killed.write(1, kTexts[0]));
    }
    fs::permissions(elsewhere, fs::perms::all);
    const std::size_t files =
        std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator());
    fs::create_directory_symlink(elsewhere, home.path() / "link");
    writeFileBytes(home.file("file"), "");
    std::vector<fs::path> refused = {home.path() / "link", home.path() / "file"};
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(elsewhere.c_str(), 65534, 65534), 0);
        refused.push_back(elsewhere);
    }
    for (const fs::path& folder : refused) {
        SCOPED_TRACE(folder);
        RecoveryStore store(folder.string());
        EXPECT_FALSE(store.write(1, kTexts[1]).ok());
        EXPECT_TRUE(store.leftOver().empty());
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), files);
    EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms::all);
}

TEST(RecoveryStore, TheNormalEndAndSavesRemoveTheFiles) {
    TempDir folder;
    {
        RecoveryStore store(folder.path().string());
        ASSERT_TRUE(store.write(1, kTexts[0]));
        ASSERT_TRUE(store.write(2, kTexts[1]));
        store.remove(1);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()),
                  2);
        store.removeAll();
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

} // namespace
} // namespace quillet::testing
