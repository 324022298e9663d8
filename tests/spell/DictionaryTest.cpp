#include "spell/Dictionary.h"
#include "spell/LoadDictionary.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <utility>

namespace quillet {
namespace {

using testing::TempDir;
using testing::writeFileBytes;
using namespace std::string_literals;

using Entries = std::vector<std::pair<int, std::string>>;

// Every stored entry with its bucket, bucket by bucket and slot by slot.
Entries entriesOf(const Dictionary& dictionary) {
    Entries entries;
    for (int bucket = 1; bucket <= Dictionary::kBuckets; ++bucket)
        for (int slot = 1; slot <= dictionary.count(bucket); ++slot)
            entries.emplace_back(bucket, dictionary.slot(bucket, slot));
    return entries;
}

void loadWhole(Dictionary& dictionary, const std::string& path) {
    LoadDictionary load(dictionary, path);
    while (!load.step()) {
    }
}

// The entries that a word list file with these bytes loads.
Entries load(const std::string& bytes) {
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
    const int capacities[] = {5000, 5000, 4000, 4000, 5000, 5000, 8000, 5000, 500};
    for (int bucket = 1; bucket <= Dictionary::kBuckets; ++bucket)
        EXPECT_EQ(Dictionary::capacity(bucket), capacities[bucket - 1]) << bucket;
}

TEST(Dictionary, FindsOnlyWholeExactEntries) {
    Dictionary dictionary;
    for (const char* entry : {"CAT", "CAT", "DOG", "cat", "GO"})
        EXPECT_TRUE(dictionary.store(entry));
    EXPECT_EQ(dictionary.count(2), 3);
    EXPECT_EQ(dictionary.slot(2, 2), "CAT");
    EXPECT_TRUE(dictionary.FindInDictionary("CAT"));
    EXPECT_TRUE(dictionary.FindInDictionary("cat"));
    EXPECT_FALSE(dictionary.FindInDictionary("Cat"));
    EXPECT_FALSE(dictionary.FindInDictionary("CA"));
    EXPECT_FALSE(dictionary.FindInDictionary("CATS"));
    EXPECT_FALSE(dictionary.FindInDictionary("GO?"));
    EXPECT_FALSE(dictionary.FindInDictionary(""));
}

TEST(Dictionary, FindAgreesWithAScanOfTheWordsBucket) {
    std::mt19937 random(11);
    const auto randomWord = [&random] {
        std::string word;
        for (unsigned length = 1 + random() % 4; length > 0; --length)
            word.push_back("ABCZaz1 '"[random() % 9]);
        return word;
    };
    Dictionary dictionary;
    for (int i = 0; i < 3000; ++i)
        dictionary.store(randomWord());
    for (int i = 0; i < 20000; ++i) {
        const std::string word = randomWord();
        const int bucket = Dictionary::bucketOf(word);
        bool scanned = false;
        for (int slot = 1; slot <= dictionary.count(bucket); ++slot)
            scanned = scanned || dictionary.slot(bucket, slot) == word;
        ASSERT_EQ(dictionary.FindInDictionary(word), scanned) << word;
    }
}

TEST(Dictionary, ABucketTakesNoMoreThanItsCapacity) {
    Dictionary dictionary;
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(dictionary.store(std::to_string(i)));
    EXPECT_FALSE(dictionary.store("500"));
    EXPECT_FALSE(dictionary.FindInDictionary("500"));
    EXPECT_TRUE(dictionary.FindInDictionary("499"));
    EXPECT_TRUE(dictionary.store("APPLE"));
    EXPECT_EQ(dictionary.size(), 501);
}

TEST(LoadDictionary, ReadsFieldsAtCommasAndLineEnds) {
    const struct {
        const char* name;
        std::string file;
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

TEST(LoadDictionary, EndsAtTheFirstFullBucket) {
    std::string file;
    for (int i = 0; i < 5000; ++i)
        file += (i % 2 ? "A" : "B") + std::to_string(i) + "\r\n";
    file += "AFTERFULL\r\n";
    for (int i = 0; i < 100; ++i)
        file += "Z" + std::to_string(i) + "\r\n";
    TempDir dir;
    writeFileBytes(dir.file("ql_spell.dat"), file);
    Dictionary dictionary;
    loadWhole(dictionary, dir.file("ql_spell.dat"));
    EXPECT_EQ(dictionary.count(1), 5000);
    EXPECT_EQ(dictionary.slot(1, 5000), "A4999");
    EXPECT_FALSE(dictionary.FindInDictionary("AFTERFULL"));
    EXPECT_EQ(dictionary.count(8), 0);
    EXPECT_EQ(dictionary.size(), 5000);
}

TEST(LoadDictionary, AMissingFileGivesAnEmptyDictionary) {
    TempDir dir;
    Dictionary dictionary;
    LoadDictionary load(dictionary, dir.file("ql_spell.dat"));
    EXPECT_TRUE(load.finished());
    EXPECT_TRUE(load.step());
    EXPECT_EQ(dictionary.size(), 0);

    LoadDictionary folder(dictionary, dir.path().string());
    while (!folder.step()) {
    }
    EXPECT_EQ(dictionary.size(), 0);
}

TEST(LoadDictionary, KeepsWhatWasReadFromBadInput) {
    std::string sixtyThousand;
    for (int i = 0; i < 60000; ++i)
        sixtyThousand += "W" + std::to_string(i) + "\r\n";
    EXPECT_EQ(load(sixtyThousand).size(), 5000u);

    const std::string megabyte(1 << 20, 'X');
    const Entries longLines = load("CAT\r\n" + megabyte + "\r\n" + megabyte + "\r\nDOG\r\n");
    ASSERT_EQ(longLines.size(), 4u);
    EXPECT_EQ(longLines[2], std::make_pair(8, megabyte));

    std::string binary;
    for (int i = 0; i < 100000; ++i)
        binary.push_back(static_cast<char>((i * 7919) % 256));
    const Entries noise = load("CAT\r\n" + binary);
    ASSERT_FALSE(noise.empty());
    EXPECT_EQ(noise.front(), std::make_pair(2, "CAT"s));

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
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(firstStep, 200);

    std::filesystem::resize_file(path, 0);
    std::filesystem::remove(path);
    while (!load.step()) {
    }
    EXPECT_GE(dictionary.count(7), firstStep);
    EXPECT_LE(dictionary.count(7), 8000);
    EXPECT_EQ(dictionary.slot(7, 1), "S0");
}

TEST(LoadDictionary, LoadsTheShippedWordListWhole) {
    const std::string path = std::string(QUILLET_DATA_DIR) + "/ql_spell.dat";
    const std::string bytes = testing::readFileBytes(path);
    size_t lines = 0;
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    Dictionary dictionary;
    loadWhole(dictionary, path);
    EXPECT_EQ(static_cast<size_t>(dictionary.size()), lines);
    for (int bucket = 1; bucket <= Dictionary::kBuckets; ++bucket) {
        EXPECT_LT(dictionary.count(bucket), Dictionary::capacity(bucket)) << bucket;
        EXPECT_GT(dictionary.count(bucket), Dictionary::capacity(bucket) * 9 / 10) << bucket;
    }
    for (const char* word : {"THE", "CAT", "SAT", "GO", "RECEIVE", "WORD", "I", "DON'T"})
        EXPECT_TRUE(dictionary.FindInDictionary(word)) << word;
    for (const char* word : {"TEH", "RECIEVE", "WROD", "QWERTY", "the"})
        EXPECT_FALSE(dictionary.FindInDictionary(word)) << word;
}

} // namespace
} // namespace quillet
