/*
 * Checks the edit distance between two words and the suggestion lists built on it. The distance is
 * first held against hand-picked pairs and then against a plain full-table version on thousands of
 * random words. The suggestion tests fill a small dictionary in a chosen order, because that order
 * settles ties, and compare the whole list that comes back. The last test loads the word list the
 * program ships with and looks at common misspellings.
 */
#include "spell/Suggestions.h"
#include "spell/EditDistance.h"
#include "spell/LoadDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace quillet {
namespace {

using Words = std::vector<std::string>;

// The whole table of the distance that counts a swap of neighbours as one edit.
int fullEditDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the distance between the first i bytes of a and the first j bytes of b, so the
    // answer ends up in the last cell.
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        for (size_t j = 0; j <= b.size(); ++j) {
            // One of the two prefixes is empty here, so the distance is the length of the other,
            // which i + j gives.
            if (i == 0 || j == 0) {
                d[i][j] = static_cast<int>(i + j);
                continue;
            }
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // For TEH and THE at i = j = 3, the last two letters cross over, so the result is
            // d[1][1] + 1 = 1 instead of 2. Going back to d[i - 2][j - 2] means that a swapped
            // pair takes no further edit, which is why CA to ABC costs 3.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

TEST(EditDistance, CountsEditsUpToTheLimit) {
    const struct {
        const char* from;
        const char* to;
        int limit;
        int distance;
    } cases[] = {
        {"", "", 2, 0},
        {"CAT", "CAT", 0, 0},
        {"TEH", "THE", 2, 1},          // a swap
        {"RECIEVE", "RECEIVE", 2, 1},  //
        {"CAT", "CATS", 2, 1},         // an insertion
        {"CAT", "AT", 2, 1},           // a deletion
        {"CAT", "CUT", 2, 1},          // a replacement
        {"", "AB", 2, 2},              //
        {"CA", "ABC", 3, 3},           // a swapped pair is not edited again
        {"KITTEN", "SITTING", 3, 3},   //
        {"KITTEN", "SITTING", 2, 3},   // beyond the limit: limit + 1
        {"CAT", "DOG", 1, 2},          //
        {"AB", "ABCDE", 2, 3},         // lengths too far apart
        {"ABCDEFGH", "BADCFEHG", 4, 4} // four swaps
    };
    // One object measures pairs of very different lengths in turn, so nothing from a longer pair
    // may show in the next result.
    EditDistance distance;
    for (const auto& c : cases)
        EXPECT_EQ(distance.within(c.from, c.to, c.limit), c.distance) << c.from << " " << c.to;

    // A full table for this pair would have about 40 billion cells, so the case can pass only if
    // the work stays near the diagonal that the limit allows.
    const std::string longWord(200000, 'x');
    std::string changed = longWord;
    changed[1000] = 'y';
    EXPECT_EQ(distance.within(longWord, changed, 2), 1);
}

TEST(EditDistance, AgreesWithTheWholeTable) {
    // The fixed seed gives the same words in each run, so a failure can be repeated. Four letters
    // and lengths from 0 to 6 make matches, swaps and empty words frequent.
    std::mt19937 random(5);
    const auto randomWord = [&random] {
        std::string word;
        for (unsigned length = random() % 7; length > 0; --length)
            word.push_back("ABCD"[random() % 4]);
        return word;
    };
    EditDistance distance;
    for (int i = 0; i < 20000; ++i) {
        const std::string a = randomWord();
        const std::string b = randomWord();
        const int limit = static_cast<int>(random() % 4);
        // With a true distance of 5 and a limit of 2, within has to answer 3: past the limit it
        // tells no more than that.
        ASSERT_EQ(distance.within(a, b, limit), std::min(fullEditDistance(a, b), limit + 1))
            << a << " " << b << " " << limit;
    }
}

class Suggest : public ::testing::Test {
protected:
    // Adds to what the dictionary already holds, in the order given.
    void know(std::initializer_list<const char*> words) {
        for (const char* word : words)
            dictionary.store(word);
    }
    Dictionary dictionary;
};

TEST_F(Suggest, OffersTheFewestEditsFirstAndTiesInTheListsOrder) {
    // TEN, THE and TEA are one edit from TEH and keep their stored order; TOE, though stored
    // first, needs two and comes after them. THE is stored twice but offered once, and TEHRAN,
    // three edits away, is left out.
    know({"TOE", "TEN", "THE", "TEA", "THE", "TEHRAN", "TENT"});
    EXPECT_EQ(suggestWords(dictionary, "TEH"), (Words{"TEN", "THE", "TEA", "TOE", "TENT"}));

    know({"ABCDEFGHIJ"});
    EXPECT_EQ(suggestWords(dictionary, "ABCDEFGXYZ"), Words{});
    EXPECT_EQ(suggestWords(dictionary, "QQQQ"), Words{});
}

TEST_F(Suggest, OffersAtMostEightAndThenOnlyCloserOnes) {
    // All twelve are one edit from XAT, so the first eight stored win and AT, the last, drops out.
    know({"BAT", "CAT", "EAT", "FAT", "HAT", "MAT", "OAT", "PAT", "RAT", "SAT", "VAT", "AT"});
    EXPECT_EQ(suggestWords(dictionary, "XAT"),
              (Words{"BAT", "CAT", "EAT", "FAT", "HAT", "MAT", "OAT", "PAT"}));
    // Entries two edits away count until eight closer ones have been found after them.
    Dictionary some;
    for (const char* word : {"BAT", "CAT", "EAT", "FAT", "HAT", "MAT", "XATTT", "XATTS"})
        some.store(word);
    EXPECT_EQ(suggestWords(some, "XAT"),
              (Words{"BAT", "CAT", "EAT", "FAT", "HAT", "MAT", "XATTT", "XATTS"}));
    // The entries one edit away now rise from six to eight, which pushes out XATTT and XATTS
    // although they were stored earlier.
    some.store("OAT");
    some.store("XA");
    EXPECT_EQ(suggestWords(some, "XAT"),
              (Words{"BAT", "CAT", "EAT", "FAT", "HAT", "MAT", "OAT", "XA"}));
}

TEST_F(Suggest, GivesEachTheWordsLetterCaseAndTrailingSpaces) {
    know({"THE", "DON'T", "'TIS", "MONDAY"});
    // A small first letter gives small letters throughout, even for tEH. A capital followed by
    // small letters capitalises the first letter of the suggestion, not its apostrophe, as in
    // 'Tis. Digits and apostrophes have no case, so T3H counts as all capitals.
    const struct {
        const char* word;
        Words suggestions;
    } cases[] = {
        {"teh", {"the"}},   {"Teh", {"The"}},     {"TEH", {"THE"}},       {"tEH", {"the"}},
        {"Teh ", {"The "}}, {"teh  ", {"the  "}}, {"dont", {"don't"}},    {"Dont", {"Don't"}},
        {"tiss", {"'tis"}}, {"Tiss", {"'Tis"}},   {"monady", {"monday"}}, {"Monady", {"Monday"}},
        {"T3H", {"THE"}},   {"'tas", {"'tis"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suggestWords(dictionary, c.word), c.suggestions) << c.word;
}

// A list entry with a control byte would show as a box the user cannot tell from a letter.
TEST_F(Suggest, NeverOffersAnEntryHoldingAControlCharacter) {
    // The length is given because the string would otherwise end at the NUL. This entry is one
    // edit from CATX, so its distance alone would not keep it out.
    dictionary.store(std::string("CAT\0X", 5));
    know({"CA\tT", "CAT\x7f", "CATS"});
    EXPECT_EQ(suggestWords(dictionary, "CATX"), Words{"CATS"});
    EXPECT_EQ(suggestWords(dictionary, "CAXT"), Words{"CATS"});
}

// Words and suggestions are Windows-1252 bytes, whose letters beyond ASCII have a case too.
TEST_F(Suggest, CasesTheLettersOfTheListsCharacterSet) {
    know({"CAF\xc9", "NA\xcfVE", "\x8aKODA", "\xc9T\xc9"});
    // The small and capital forms of 0xe9 and 0xc9 lie 0x20 apart, as in ASCII, but 0x9a and 0x8a
    // lie 0x10 apart, so one fixed offset cannot change the case of both.
    const struct {
        const char* word;
        Words suggestions;
    } cases[] = {
        {"cafe", {"caf\xe9"}},      {"Cafe ", {"Caf\xe9 "}}, {"CAFE", {"CAF\xc9"}},
        {"caf\xe8", {"caf\xe9"}},   {"naive", {"na\xefve"}}, {"\x9akoda", {"\x9akoda"}},
        {"\x8akofa", {"\x8akoda"}}, {"skoda", {"\x9akoda"}}, {"\xe9tes", {"\xe9t\xe9"}},
        {"\xc9tes", {"\xc9t\xe9"}}, {"ETE", {"\xc9T\xc9"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suggestWords(dictionary, c.word), c.suggestions) << c.word;
}

TEST(SuggestShipped, OffersTheIntendedWordFirst) {
    Dictionary dictionary;
    // The list is read in steps, and step() returns false once there is nothing left to do.
    LoadDictionary load(dictionary, std::string(QUILLET_DATA_DIR) + "/ql_spell.dat");
    while (!load.step()) {
    }
    const std::pair<const char*, const char*> cases[] = {
        {"Teh ", "The "},
        {"recieve", "receive"},
        {"seperate", "separate"},
        {"adress", "address"},
        {"untill", "until"},
        {"becuase", "because"},
        {"definately", "definitely"},
        {"thier", "their"},
        {"langauge", "language"},
        {"occured", "occurred"},
    };
    for (const auto& [word, first] : cases) {
        const Words suggestions = suggestWords(dictionary, word);
        // Stops the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(suggestions.empty()) << word;
        EXPECT_EQ(suggestions.front(), first) << word;
        EXPECT_LE(suggestions.size(), 8u) << word;
    }
}

} // namespace
} // namespace quillet
