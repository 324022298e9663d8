/*
 * Adds words to a word list file in a temporary folder and compares the bytes of the file, the
 * entries of the Dictionary in memory and the AddedWord handed back. AddToDictionary trims the
 * word, puts it in capitals, stores it and appends it as a line ending in CR LF; appendLine does
 * the file's part alone. The file is what programs share, and a flock on it keeps their appends
 * apart. A line that cannot get the lock comes back in waiting, and a failed write comes back in
 * unwritten.
 */
#include "spell/AddToDictionary.h"
#include "spell/LoadDictionary.h"

#include "support/Processes.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <set>
#include <sys/file.h>

namespace quillet {
namespace {

using testing::readFileBytes;
using testing::runTogether;
using testing::TempDir;
using testing::writeFileBytes;

TEST(AddToDictionary, AppendsTheWordInCapitalsAndKeepsItInMemory) {
    const struct {
        const char* name;
        const char* before; // nullptr: no file yet
        const char* word;
        const char* after;
        const char* entry;
        // A row that leaves this out passes its word as UTF-8.
        TextEncoding encoding = TextEncoding::Utf8;
    } cases[] = {
        {"a file ending in CR LF", "CAT\r\n", "colour", "CAT\r\nCOLOUR\r\n", "COLOUR"},
        {"a missing file is created", nullptr, "qwerty", "QWERTY\r\n", "QWERTY"},
        {"an empty file", "", "qwerty", "QWERTY\r\n", "QWERTY"},
        {"a last line without its CR LF", "CAT", "dog", "CAT\r\nDOG\r\n", "DOG"},
        {"a last line ending in a line feed alone", "CAT\n", "dog", "CAT\n\r\nDOG\r\n", "DOG"},
        {"spaces around the word left out", "CAT\r\n", "  Why ", "CAT\r\nWHY\r\n", "WHY"},
        {"a UTF-8 word written in Windows-1252", "", "caf\xC3\xA9", "CAF\xC9\r\n", "CAF\xC9"},
        {"a Windows-1252 word", "", "caf\xE9", "CAF\xC9\r\n", "CAF\xC9", TextEncoding::Windows1252},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.file("ql_spell.dat");
        if (c.before)
            writeFileBytes(path, c.before);
        // The dictionary starts empty and is not loaded from the file, so its size is 1 after the
        // add even where the file already holds CAT.
        Dictionary dictionary;
        EXPECT_TRUE(AddToDictionary(dictionary, path, c.word, c.encoding).added);
        EXPECT_EQ(readFileBytes(path), c.after) << c.name;
        EXPECT_EQ(dictionary.size(), 1) << c.name;
        EXPECT_TRUE(dictionary.FindInDictionary(c.entry)) << c.name;

        // The next start of the program reads the word back as it was kept in memory.
        Dictionary reloaded;
        LoadDictionary load(reloaded, path);
        while (!load.step()) {
        }
        EXPECT_TRUE(reloaded.FindInDictionary(c.entry)) << c.name;
    }
}

TEST(AddToDictionary, NeverWaitsForALockAnotherProgramHoldsAndKeepsTheLineWaiting) {
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    writeFileBytes(path, "CAT\r\n");
    // A flock belongs to the open file description, so this descriptor conflicts with a second
    // open of the same file even within one process, and the test can play both programs.
    FileDescriptor holder(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_EQ(::flock(holder.get(), LOCK_EX), 0);
    Dictionary dictionary;
    // The add runs on its own thread so that a call stuck on the lock shows up as a timeout
    // instead of hanging the test.
    auto adding = std::async(std::launch::async, [&] {
        return AddToDictionary(dictionary, path, "dog", TextEncoding::Utf8);
    });
    const bool answered = adding.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    EXPECT_TRUE(answered);
    // A stuck call needs the lock released before get can return; without this, a failure would
    // block forever.
    if (!answered)
        ::flock(holder.get(), LOCK_UN);
    const AddedWord added = adding.get();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(added.added);
    EXPECT_FALSE(added.unwritten);
    // The waiting line is already trimmed and in capitals, so it can be appended later just as it
    // is.
    EXPECT_EQ(added.waiting, (WaitingLine{path, "DOG"}));
    EXPECT_TRUE(dictionary.FindInDictionary("DOG"));
    EXPECT_EQ(readFileBytes(path), "CAT\r\n");

    // Without the lock the line goes in all the same, as at the program's end.
    EXPECT_TRUE(appendLine(path, "EMU", ListLock::Skip));
    // With the default locking the append gives up at once and writes nothing, which is why GNU is
    // absent from the bytes compared at the end.
    EXPECT_EQ(appendLine(path, "GNU").error().number, EWOULDBLOCK);
    ::flock(holder.get(), LOCK_UN);
    EXPECT_TRUE(appendLine(path, added.waiting->line));
    // DOG was added first but stands after EMU, because its line was only written once the lock
    // was free.
    EXPECT_EQ(readFileBytes(path), "CAT\r\nEMU\r\nDOG\r\n");
}

// The word is kept in memory however many entries its bucket holds, so the pass does not report
// it again right after the user added it.
TEST(AddToDictionary, KeepsTheWordInMemoryBesideAnyNumberOfEntries) {
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    Dictionary dictionary;
    // These all begin with a digit, so they share bucket 9 with 1ST. They go to memory only, which
    // leaves 1ST as the one line of the file.
    for (int i = 0; i < 20000; ++i)
        dictionary.store(std::to_string(i));
    AddToDictionary(dictionary, path, "1st", TextEncoding::Utf8);
    EXPECT_EQ(readFileBytes(path), "1ST\r\n");
    EXPECT_TRUE(dictionary.FindInDictionary("1ST"));
}

TEST(AddToDictionary, AFileThatCannotBeWrittenKeepsTheWordInMemoryAndSaysWhy) {
    TempDir dir;
    Dictionary dictionary;
    // The missing parent folder is not created, so the open fails with ENOENT.
    EXPECT_EQ(AddToDictionary(dictionary, dir.file("missing-folder/ql_spell.dat"), "qwerty",
                              TextEncoding::Utf8)
                  .unwritten,
              SystemError{ENOENT});
    // Here the path is the folder itself, which exists but cannot be opened for writing.
    EXPECT_EQ(
        AddToDictionary(dictionary, dir.path().string(), "colour", TextEncoding::Utf8).unwritten,
        SystemError{EISDIR});
    EXPECT_TRUE(dictionary.FindInDictionary("QWERTY"));
    EXPECT_TRUE(dictionary.FindInDictionary("COLOUR"));
}

// Two programs adding to one list at the same moment: every word of both is on a line of its
// own, whatever the order.
TEST(AddToDictionary, TwoProgramsAddingAtOnceKeepEveryWord) {
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    // CAT has no line end, so whichever run comes first has to supply it, and the other must not
    // supply it again.
    writeFileBytes(path, "CAT");
    // Each run has a Dictionary of its own and shares only the path. The letter and the number
    // make the word: a and 7 give a7, stored as A7.
    const auto addThousand = [&path](char program) {
        return [&path, program] {
            Dictionary dictionary;
            for (int i = 0; i < 1000; ++i)
                if (AddToDictionary(dictionary, path, program + std::to_string(i),
                                    TextEncoding::Utf8)
                        .unwritten)
                    return false;
            return true;
        };
    };
    ASSERT_TRUE(runTogether({addThousand('a'), addThousand('b')}));

    const std::string bytes = readFileBytes(path);
    // A multiset ignores the order of the lines but still shows a word that was lost or written
    // twice.
    std::multiset<std::string> lines;
    std::size_t at = 0;
    // Afterwards at is just past the last CR LF: for CAT and A0 it goes 0, 5, 9, and 9 is the
    // size. Bytes left over after that would make the two differ.
    for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.insert(bytes.substr(at, end - at));
    EXPECT_EQ(at, bytes.size()) << "the file ends in CR LF";
    std::multiset<std::string> expected = {"CAT"};
    for (int i = 0; i < 1000; ++i)
        expected.insert({"A" + std::to_string(i), "B" + std::to_string(i)});
    EXPECT_EQ(lines, expected);
}

// The program's shared word list keeps the permissions its installer gave it.
TEST(AddToDictionary, ASharedListKeepsItsPermissions) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    writeFileBytes(path, "CAT\r\n");
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::others_read;
    // Set outright, so that the umask of the test run has no part in the result.
    fs::permissions(path, shared);
    ASSERT_TRUE(appendLine(path, "DOG"));
    EXPECT_EQ(fs::status(path).permissions(), shared);
}

TEST(AddToDictionary, AnEmptyWordAddsNothing) {
    TempDir dir;
    Dictionary dictionary;
    // The word is empty once trimmed, so it is neither stored nor given a line, and the file is
    // not even created.
    AddToDictionary(dictionary, dir.file("ql_spell.dat"), "   ", TextEncoding::Utf8);
    EXPECT_EQ(dictionary.size(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("ql_spell.dat")));
}

} // namespace
} // namespace quillet
