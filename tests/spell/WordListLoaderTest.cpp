/*
 * Loads word lists from real files on a WordListLoader's own thread and checks what reaches the
 * Dictionary. The constructor starts the load, the callback from Arrival reports its end, and a
 * test looks at the dictionary only after that report or after the loader is gone, since until
 * then the other thread may be writing to it. Lists of fifty megabytes keep the load going long
 * enough for the test to change the file or destroy the loader meanwhile.
 */
#include "spell/WordListLoader.h"

#include "support/LargeWordList.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

namespace quillet {
namespace {

using testing::TempDir;
using testing::writeFileBytes;

constexpr size_t kFiftyMegabytes = 50u << 20;

// What the loader's thread reported.
struct Arrival {
    std::promise<std::thread::id> promise;
    std::future<std::thread::id> future = promise.get_future();
    std::atomic<int> calls = 0;
    std::function<void()> callback() {
        return [this] {
            // A promise takes one value and throws on a second, so later calls only add to the
            // count, where a test for a single report can see them.
            if (calls++ == 0)
                promise.set_value(std::this_thread::get_id());
        };
    }
    // Bounded, so that a load that never reports fails the test instead of hanging it.
    bool arrives() { return future.wait_for(std::chrono::minutes(2)) == std::future_status::ready; }
};

TEST(WordListLoader, FillsTheDictionaryOnAThreadOfItsOwnAndSaysSoOnce) {
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    // Three lines hold four entries: the comma after DOG parts two of them, while the one inside
    // the quotes belongs to A,B.
    writeFileBytes(path, "CAT\r\nDOG,\"A,B\"\r\ncat\r\n");
    Dictionary dictionary;
    Arrival arrival;
    WordListLoader loader(dictionary, path, arrival.callback());
    ASSERT_TRUE(arrival.arrives());
    EXPECT_NE(arrival.future.get(), std::this_thread::get_id());
    EXPECT_EQ(loader.reads(), 4);
    EXPECT_EQ(arrival.calls, 1);
    for (const char* word : {"CAT", "DOG", "A,B", "cat"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(dictionary.FindInDictionary(word));
    }
}

// The file is held open from the start of the load: a list removed, replaced or appended to
// meanwhile is read as it stood, or as far as it still reaches, and never hangs the load.
TEST(WordListLoader, ReadsAFiftyMegabyteListAsItStoodWhateverBecomesOfItsPath) {
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    const struct {
        const char* name;
        void (*meanwhile)(const std::string& list, const std::string& spare);
    } cases[] = {
        {"removed",
         [](const std::string& list, const std::string&) { std::filesystem::remove(list); }},
        {"replaced",
         [](const std::string& list, const std::string& spare) {
             writeFileBytes(spare, "NEWWORD\r\n");
             std::filesystem::rename(spare, list);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since the case before removed or replaced the file.
        const int entries = testing::writeLargeWordList(path, kFiftyMegabytes);
        Dictionary dictionary;
        Arrival arrival;
        WordListLoader loader(dictionary, path, arrival.callback());
        c.meanwhile(path, dir.file("spare"));
        ASSERT_TRUE(arrival.arrives());
        EXPECT_EQ(dictionary.size(), entries);
        EXPECT_TRUE(dictionary.FindInDictionary("WORD0000000"));
        EXPECT_TRUE(dictionary.FindInDictionary("LASTWORD"));
        EXPECT_FALSE(dictionary.FindInDictionary("NEWWORD"));
    }
}

TEST(WordListLoader, AListCutShortDuringTheLoadKeepsTheEntriesReadAndEnds) {
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    const int entries = testing::writeLargeWordList(path, kFiftyMegabytes);
    Dictionary dictionary;
    Arrival arrival;
    WordListLoader loader(dictionary, path, arrival.callback());
    // Cuts the file to 1,048,576 bytes at a moment the test cannot know, so the size is only
    // bounded: from one entry up to all that were written.
    std::filesystem::resize_file(path, 1u << 20);
    ASSERT_TRUE(arrival.arrives());
    EXPECT_LE(dictionary.size(), entries);
    EXPECT_GE(dictionary.size(), 1);
    EXPECT_TRUE(dictionary.FindInDictionary("WORD0000000"));
}

TEST(WordListLoader, AProgramThatEndsDuringALongLoadStopsItWithoutSayingItLoaded) {
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    testing::writeLargeWordList(path, kFiftyMegabytes);
    Dictionary dictionary;
    Arrival arrival;
    auto loader = std::make_unique<WordListLoader>(dictionary, path, arrival.callback());
    loader.reset();
    EXPECT_EQ(arrival.calls, 0);
    EXPECT_LT(dictionary.size(), 3'000'000);
}

} // namespace
} // namespace quillet
