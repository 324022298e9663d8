/*
 * Checks the word list held in memory and the loader that fills it from a file. Dictionary keeps
 * entries in the order stored, assigns each to one of nine buckets by its first byte and finds
 * words by their exact bytes. An entry passed to store can be found at once, while one passed to
 * append has to wait for makeFindable. LoadDictionary splits the file into fields in bounded
 * steps, and callers repeat step until it returns true. The helpers turn a dictionary into plain
 * lists, so that whole contents can be compared.
 */
#include "spell/Dictionary.h"
#include "spell/AddToDictionary.h"
#include "spell/LoadDictionary.h"

#include "platform/TextEncoding.h"

#include "support/ScriptedPlatform.h"
#include "support/WatchedPipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>

namespace quillet {
namespace {

using testing::TempDir;
using testing::WatchedPipe;
using testing::writeFileBytes;
using namespace std::string_literals;

using Entries = std::vector<std::pair<int, std::string>>;

// Every stored entry, in the order stored.
std::vector<std::string> storedEntries(const Dictionary& dictionary) {
    std::vector<std::string> entries;
    // The callback answers true for each entry so that the walk goes on to the last one.
    dictionary.forEachEntry([&entries](std::string_view entry) {
        // The view is copied into a string, so the list stays valid after the dictionary is gone.
        entries.emplace_back(entry);
        return true;
    });
    return entries;
}

// Every stored entry with its bucket, bucket by bucket, each bucket in the order stored.
Entries entriesOf(const Dictionary& dictionary) {
    Entries entries;
    for (const std::string& entry : storedEntries(dictionary))
        entries.emplace_back(Dictionary::bucketOf(entry), entry);
    // Only the buckets are compared, and the stable sort leaves entries of one bucket in their
    // stored order: CAT, APPLE, DOG becomes APPLE in 1, then CAT and DOG in 2.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

// Runs a load to its end in one go. It also returns for a missing file or a folder, where the load
// finishes without entries.
void loadWhole(Dictionary& dictionary, const std::string& path) {
    LoadDictionary load(dictionary, path);
    while (!load.step()) {
    }
}

// The entries that a word list file with these bytes loads.
Entries load(const std::string& bytes) {
    // The folder has to outlast the load, which reads the file step by step; the entries returned
    // are copies and need neither.
    TempDir dir;
    writeFileBytes(dir.file("ql_spell.dat"), bytes);
    Dictionary dictionary;
    loadWhole(dictionary, dir.file("ql_spell.dat"));
    return entriesOf(dictionary);
}

TEST(Dictionary, ChoosesTheBucketByTheFirstCapitalLetter) {
    const std::pair<const char*, int> cases[] = {
        {"APPLE", 1}, {"BEE", 1},  {"CAT", 2},       {"DOG", 2},  {"EGG", 3}, {"FIG", 3},
        {"GO", 4},    {"HAT", 4},  {"INK", 5},       {"LAMP", 5}, {"MAT", 6}, {"PEN", 6},
        {"QUIZ", 7},  {"TEA", 7},  {"UP", 8},        {"ZOO", 8},  {"cat", 9}, {"", 9},
        {"1ST", 9},   {"'TIS", 9}, {"\xC9T\xC9", 9}, {" CAT", 9}, {"[", 9},   {"@", 9}};
    for (const auto& [text, bucket] : cases)
        EXPECT_EQ(Dictionary::bucketOf(text), bucket) << text;
}

TEST(Dictionary, FindsOnlyWholeExactEntries) {
    Dictionary dictionary;
    for (const char* entry : {"CAT", "CAT", "DOG", "cat", "GO"})
        dictionary.store(entry);
    // Bucket 2 holds CAT twice and DOG, so a repeated word counts each time. The small cat is
    // alone in bucket 9.
    EXPECT_EQ(dictionary.count(2), 3);
    EXPECT_EQ(dictionary.count(9), 1);
    EXPECT_EQ(storedEntries(dictionary),
              (std::vector<std::string>{"CAT", "CAT", "DOG", "cat", "GO"}));
    EXPECT_TRUE(dictionary.FindInDictionary("CAT"));
    EXPECT_TRUE(dictionary.FindInDictionary("cat"));
    // Each of these is close to a stored entry: another case, a prefix, a longer word, a word with
    // a mark after it. The empty word is unknown until it is appended below.
    EXPECT_FALSE(dictionary.FindInDictionary("Cat"));
    EXPECT_FALSE(dictionary.FindInDictionary("CA"));
    EXPECT_FALSE(dictionary.FindInDictionary("CATS"));
    EXPECT_FALSE(dictionary.FindInDictionary("GO?"));
    EXPECT_FALSE(dictionary.FindInDictionary(""));

    // Appended entries are counted at once and found once made findable.
    for (const char* entry : {"EGG", "", "CATS"})
        dictionary.append(entry);
    // Five stored and three appended entries make 8, before makeFindable has run.
    EXPECT_EQ(dictionary.size(), 8);
    EXPECT_FALSE(dictionary.FindInDictionary("EGG"));
    dictionary.makeFindable();
    // CAT is asked again because makeFindable must keep the entries that were already findable.
    for (const char* word : {"EGG", "", "CATS", "CAT"})
        EXPECT_TRUE(dictionary.FindInDictionary(word)) << word;
}

TEST(Dictionary, FindAgreesWithAScanOfTheWordsBucket) {
    // The fixed seed gives the same words on each run, so a failure can be repeated.
    std::mt19937 random(11);
    // One to four characters out of nine allow 9 + 81 + 729 + 6561 = 7380 different words. With
    // 3000 stored, the lookups below meet both known and unknown words, and duplicates occur too.
    const auto randomWord = [&random] {
        std::string word;
        for (unsigned length = 1 + random() % 4; length > 0; --length)
            word.push_back("ABCZaz1 '"[random() % 9]);
        return word;
    };
    Dictionary dictionary;
    for (int i = 0; i < 3000; ++i)
        dictionary.store(randomWord());
    const std::vector<std::string> entries = storedEntries(dictionary);
    for (int i = 0; i < 20000; ++i) {
        const std::string word = randomWord();
        // The plain scan goes over all buckets, not one. The answers must still agree, because a
        // word's bucket depends on its text alone.
        const bool scanned = std::ranges::find(entries, word) != entries.end();
        ASSERT_EQ(dictionary.FindInDictionary(word), scanned) << word;
    }
}

TEST(Dictionary, ABucketTakesAnyNumberOfEntries) {
    Dictionary dictionary;
    // Each number begins with a digit, so all 100000 land in bucket 9; APPLE goes to bucket 1 and
    // makes the total one more.
    for (int i = 0; i < 100000; ++i)
        dictionary.store(std::to_string(i));
    dictionary.store("APPLE");
    EXPECT_EQ(dictionary.count(9), 100000);
    EXPECT_EQ(dictionary.size(), 100001);
    for (const char* word : {"0", "500", "99999", "APPLE"})
        EXPECT_TRUE(dictionary.FindInDictionary(word)) << word;
    // The first number past those stored.
    EXPECT_FALSE(dictionary.FindInDictionary("100000"));
}

// A list that repeats one word, as a user's Add may, keeps every copy and finds the word (the time
// it takes is bench/spell_dictionary_load's).
TEST(Dictionary, ManyCopiesOfOneWordAreAllKept) {
    Dictionary dictionary;
    for (int i = 0; i < 200000; ++i)
        dictionary.append("AGAIN");
    // One call covers all the appended copies. The store after it has to add to what makeFindable
    // prepared, giving 200000 + 1 entries.
    dictionary.makeFindable();
    dictionary.store("AGAIN");
    EXPECT_EQ(dictionary.size(), 200001);
    EXPECT_TRUE(dictionary.FindInDictionary("AGAIN"));
    EXPECT_FALSE(dictionary.FindInDictionary("AGAI"));
}

TEST(Dictionary, KeepsEntriesOfAnyLength) {
    Dictionary dictionary;
    std::vector<std::string> entries;
    // With the zero byte added, the entries are 1, 2, 255, 256, 257 and 70001 bytes long: on both
    // sides of what one byte can count, and past what two bytes can.
    for (const size_t length : {0, 1, 254, 255, 256, 70000})
        entries.push_back(std::string(length, 'W') + std::string(1, '\0'));
    for (const std::string& entry : entries)
        dictionary.store(entry);
    EXPECT_EQ(storedEntries(dictionary), entries);
    for (const std::string& entry : entries) {
        EXPECT_TRUE(dictionary.FindInDictionary(entry)) << entry.size();
        // The same entry without its final zero byte must be unknown. A lookup that stopped at a
        // zero byte would take the two for equal.
        EXPECT_FALSE(dictionary.FindInDictionary(entry.substr(0, entry.size() - 1)))
            << entry.size();
    }
}

TEST(LoadDictionary, ReadsFieldsAtCommasAndLineEnds) {
    const struct {
        const char* name;
        // A std::string rather than a C string, because the last row contains a zero byte that
        // would end the text early.
        std::string file;
        // Listed by bucket, as entriesOf sorts them, and not in file order: in the third row cat
        // comes first in the file but second here, since its bucket is 9.
        Entries entries;
    } cases[] = {
        {"two fields on a line", "CAT,DOG\r\n", {{2, "CAT"}, {2, "DOG"}}},
        {"quoted, the comma kept", "\"CAT,DOG\"\r\n", {{2, "CAT,DOG"}}},
        {"small letters go to bucket 9", "cat\r\nCAT\r\n", {{2, "CAT"}, {9, "cat"}}},
        {"spaces before and after dropped",
         "   CAT   \r\n  DOG,  EGG \r\n",
         {{2, "CAT"}, {2, "DOG"}, {3, "EGG"}}},
        {"spaces inside quotes kept", "  \" CAT \"  ,DOG\r\n", {{2, "DOG"}, {9, " CAT "}}},
        {"blank lines skipped", "\r\n\r\n   \r\nCAT\r\n\r\n", {{2, "CAT"}}},
        {"an empty field between commas", "CAT,,DOG\r\n", {{2, "CAT"}, {2, "DOG"}, {9, ""}}},
        {"LF and CR line ends", "CAT\nDOG\rEGG", {{2, "CAT"}, {2, "DOG"}, {3, "EGG"}}},
        {"text after a closing quote passed over", "\"CAT\"X,DOG\r\n", {{2, "CAT"}, {2, "DOG"}}},
        {"duplicates kept", "CAT\r\nCAT\r\n", {{2, "CAT"}, {2, "CAT"}}},
        {"an unterminated quote ends the load", "CAT\r\n\"DOG\r\nEGG\r\n", {{2, "CAT"}}},
        {"binary bytes stored as they are",
         "C\0\xFF\x01T\r\n\x80\x90\r\n"s,
         {{2, "C\0\xFF\x01T"s}, {9, "\x80\x90"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load(c.file), c.entries) << c.name;
}

// A list that overfills a bucket of the old fixed size, followed by entries of the other buckets
// and by words the user added, well past 50,000 entries in all: every entry is loaded.
TEST(LoadDictionary, LoadsEveryEntryOfAnOverfilledBucketAndAllThatFollows) {
    std::string file;
    // Odd numbers get an A and even ones a B, both of bucket 1. With AFTERFULL that makes the
    // 30001 entries counted below.
    for (int i = 0; i < 30000; ++i)
        file += (i % 2 ? "A" : "B") + std::to_string(i) + "\r\n";
    file += "AFTERFULL\r\n";
    // The nine first characters take turns and reach each bucket from 2 to 9, with U and Z sharing
    // bucket 8. Each character gets at least 3333 entries, hence the bound of 3000.
    for (int i = 0; i < 30000; ++i)
        file += std::string(1, "CEGIMQUZ1"[i % 9]) + std::to_string(i) + "\r\n";
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    writeFileBytes(path, file);
    Dictionary dictionary;
    loadWhole(dictionary, path);
    EXPECT_EQ(dictionary.size(), 60001);
    EXPECT_EQ(dictionary.count(1), 30001);
    for (int bucket = 2; bucket <= Dictionary::kBuckets; ++bucket)
        EXPECT_GT(dictionary.count(bucket), 3000) << bucket;
    // Words from the start and end of both runs. 129996 is the character 1 followed by the number
    // 29996, since 29996 % 9 is 8.
    for (const char* word : {"B0", "A29999", "AFTERFULL", "C0", "Z29995", "129996"})
        EXPECT_TRUE(dictionary.FindInDictionary(word)) << word;

    // Each add changes both the file and the dictionary, so a fresh load must give the same
    // entries in the same order.
    for (const char* word : {"apple", "zebra", "1st"})
        ASSERT_TRUE(AddToDictionary(dictionary, path, word, TextEncoding::Utf8).added) << word;
    for (const char* word : {"APPLE", "ZEBRA", "1ST"})
        EXPECT_TRUE(dictionary.FindInDictionary(word)) << word;
    Dictionary reloaded;
    loadWhole(reloaded, path);
    EXPECT_EQ(storedEntries(reloaded), storedEntries(dictionary));
}

TEST(LoadDictionary, AMissingFileGivesAnEmptyDictionary) {
    TempDir dir;
    Dictionary dictionary;
    LoadDictionary load(dictionary, dir.file("ql_spell.dat"));
    // With no file the load is finished before its first step, and a step taken anyway still
    // answers true, so the usual loop ends at once.
    EXPECT_TRUE(load.finished());
    EXPECT_TRUE(load.step());
    EXPECT_EQ(dictionary.size(), 0);

    // A folder in place of the file must also let the loop end, and it adds nothing to the
    // dictionary.
    LoadDictionary folder(dictionary, dir.path().string());
    while (!folder.step()) {
    }
    EXPECT_EQ(dictionary.size(), 0);
}

TEST(LoadDictionary, KeepsWhatWasReadFromBadInput) {
    std::string sixtyThousand;
    for (int i = 0; i < 60000; ++i)
        sixtyThousand += "W" + std::to_string(i) + "\r\n";
    EXPECT_EQ(load(sixtyThousand).size(), 60000u);

    const std::string megabyte(1 << 20, 'X');
    // The two long lines begin with X and so belong to bucket 8. Sorted by bucket the list is CAT,
    // DOG and then the long lines, which puts the first of them at index 2.
    const Entries longLines = load("CAT\r\n" + megabyte + "\r\n" + megabyte + "\r\nDOG\r\n");
    ASSERT_EQ(longLines.size(), 4u);
    EXPECT_EQ(longLines[2], std::make_pair(8, megabyte));

    std::string binary;
    // 7919 is odd, so each run of 256 bytes contains every byte value once, with quotes, commas,
    // line ends and zero bytes among them.
    for (int i = 0; i < 100000; ++i)
        binary.push_back(static_cast<char>((i * 7919) % 256));
    const Entries noise = load("CAT\r\n" + binary);
    ASSERT_FALSE(noise.empty());
    EXPECT_EQ(noise.front(), std::make_pair(2, "CAT"s));

    // The quote is still open after a megabyte: that field is dropped, and the CAT read before it
    // stays.
    EXPECT_EQ(load("CAT\r\n\"" + megabyte), (Entries{{2, "CAT"}}));
}

TEST(LoadDictionary, RunsInBoundedStepsAndSurvivesTheFileVanishing) {
    std::string file;
    for (int i = 0; i < 40000; ++i)
        file += "S" + std::to_string(i) + "\r\n";
    TempDir dir;
    const std::string path = dir.file("ql_spell.dat");
    writeFileBytes(path, file);
    Dictionary dictionary;
    LoadDictionary load(dictionary, path);
    EXPECT_FALSE(load.step(1000));
    const int firstStep = load.reads();
    // The first step has to make progress, yet stop far short of the 40000 entries.
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(firstStep, 200);

    // Removing the name alone would leave the contents readable through a descriptor still open,
    // so the file is first cut to nothing.
    std::filesystem::resize_file(path, 0);
    std::filesystem::remove(path);
    while (!load.step()) {
    }
    // Entries begin with S and fall in bucket 7. How many more arrive after the cut is left open,
    // but those of the first step must remain.
    EXPECT_GE(dictionary.count(7), firstStep);
    EXPECT_LE(dictionary.count(7), 40000);
    EXPECT_EQ(storedEntries(dictionary).front(), "S0");
}

TEST(LoadDictionary, LoadsTheShippedWordListWhole) {
    const std::string path = std::string(QUILLET_DATA_DIR) + "/ql_spell.dat";
    const std::string bytes = testing::readFileBytes(path);
    size_t lines = 0;
    // Counts CR LF pairs, moving past both bytes of each. The entry count can match it only if the
    // lines give one entry each on the whole, so a blank line or a stray comma would show.
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    // Without a final CR LF the last line would be missing from the count above.
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    Dictionary dictionary;
    loadWhole(dictionary, path);
    EXPECT_EQ(static_cast<size_t>(dictionary.size()), lines);
    EXPECT_GT(lines, 100000u);
    EXPECT_LT(lines, 150000u);
    EXPECT_EQ(storedEntries(dictionary).front(), "THE");
    // Every entry is one the pass can find: in capitals as the pass makes them, without
    // spaces, and without a trailing mark (the pass leaves one out).
    for (const std::string& entry : storedEntries(dictionary))
        ASSERT_TRUE(!entry.empty() && entry == upperCased(entry, TextEncoding::Windows1252) &&
                    entry.find_first_of(" \t") == std::string::npos &&
                    std::string_view(".!:,;").find(entry.back()) == std::string_view::npos)
            << entry;

    // Among them, words a user of the old list met as unknown, and one with a letter beyond
    // ASCII in the list's own 8-bit set.
    const char* common[] = {
        "THE",         "CAT",         "SAT",         "GO",         "RECEIVE",       "WORD",
        "I",           "DON'T",       "IT'S",        "THAT'S",     "THERE'S",       "LET'S",
        "WHAT'S",      "HE'S",        "SHE'S",       "MONDAY",     "SEPTEMBER",     "DECEMBER",
        "CHRISTMAS",   "PERMISSIONS", "OBLIGATIONS", "COMPLIANCE", "DISTRIBUTIONS", "DEPENDENCIES",
        "MAINTAINERS", "TRADEMARKS",  "THEY'LL",     "SHOULDN'T",  "HTML",          "URL",
        "E-MAIL",      "ONLINE",      "WEBSITE",     "COLOUR",     "COLOR",         "USERS'",
        "CAF\xC9",
    };
    for (const char* word : common)
        EXPECT_TRUE(dictionary.FindInDictionary(word)) << word;
    // The small the is unknown although THE is listed, because a lookup does not change the case
    // of its word.
    for (const char* word : {"TEH", "RECIEVE", "WROD", "SEPERATE", "the", "ITS'"})
        EXPECT_FALSE(dictionary.FindInDictionary(word)) << word;
}

// A word list that is a pipe would hang the start in its open, waiting for a writer.
TEST(LoadDictionary, AWordListThatIsAPipeLoadsEmptyWithoutWaiting) {
    TempDir dir;
    WatchedPipe pipe(dir.file("ql_spell.dat"));
    ASSERT_TRUE(pipe.made());
    Dictionary dictionary;
    loadWhole(dictionary, dir.file("ql_spell.dat"));
    EXPECT_TRUE(storedEntries(dictionary).empty());
    // An empty dictionary alone would not tell a load that left the pipe alone from one that
    // opened it and found nothing to read.
    EXPECT_FALSE(pipe.readerCame());
}

} // namespace
} // namespace quillet
