/*
 * Runs HunspellSpeller on small fixture dictionaries, with personal word lists in a temporary
 * folder, and then tests the functions that find and choose installed dictionaries.
 * HunspellSpeller::open gives a speller for a usable dictionary and an error text for a refused
 * one. Each call to a speller names the document's encoding, and words are converted between it
 * and the dictionary's own character set. A word passed to add is known at once and also goes to
 * the personal list, which the next open under that name reads back; the dictionary's own files
 * stay as they were.
 */
#include "spell/HunspellSpeller.h"
#include "spell/HunspellDictionaries.h"

#include "platform/FileDescriptor.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;
using Words = std::vector<std::string>;

// The preprocessor's path has to be a string literal, because it is joined to the text after it at
// compile time.
const std::string kFixtures = QUILLET_FIXTURES_DIR "/hunspell";

// The members go in the order name, .dic, .aff; both paths are strings, so swapping them would
// still compile.
HunspellDictionary fixture(const std::string& name) {
    return {name, kFixtures + "/" + name + ".dic", kFixtures + "/" + name + ".aff"};
}

// Each test gets a new folder, so no personal list carries over from one test to the next. Within
// a test, opening the same name twice gives two spellers with one list between them, which is how
// reading back is tested.
class HunspellSpellerTest : public ::testing::Test {
protected:
    std::unique_ptr<HunspellSpeller> open(const std::string& name) {
        HunspellSpeller::Opened opened = HunspellSpeller::open(fixture(name), personal(name));
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed open is only
        // recorded here and callers get a null pointer to check.
        EXPECT_EQ(opened.error, "");
        return std::move(opened.speller);
    }
    // The words folder does not exist at first; adding the first word creates it along with the
    // list.
    std::string personal(const std::string& name) const {
        return folder.file("words/" + name + ".txt");
    }
    TempDir folder;
};

// The UTF-8 dictionary and the Latin-1 one, each asked in both document encodings.
TEST_F(HunspellSpellerTest, KnowsTheDictionarysWordsInEitherEncoding) {
    const auto english = open("en_TEST");
    const auto french = open("fr_TEST");
    ASSERT_TRUE(english && french);
    const struct {
        // Borrowed from the two owners above, which outlive the table.
        const HunspellSpeller* speller;
        const char* word;
        TextEncoding encoding;
        // True also covers words that cannot be looked up at all: Latin-1 has neither the omega
        // nor the euro sign, which is byte 80 in Windows-1252, so the French dictionary lets both
        // pass.
        bool known;
    } cases[] = {
        {english.get(), "cat", TextEncoding::Utf8, true},
        {english.get(), "cats", TextEncoding::Utf8, true}, // by the affix rule
        {english.get(), "Cat", TextEncoding::Utf8, true},
        {english.get(), "teh", TextEncoding::Utf8, false},
        {english.get(), "na\xc3\xafve", TextEncoding::Utf8, true},
        {english.get(), "na\xefve", TextEncoding::Windows1252, true},
        {french.get(), "caf\xc3\xa9", TextEncoding::Utf8, true},
        {french.get(), "caf\xe9", TextEncoding::Windows1252, true},
        {french.get(), "cafe", TextEncoding::Utf8, false},
        // A word the dictionary's character set cannot hold is not flagged.
        {french.get(), "\xcf\x89mega", TextEncoding::Utf8, true},
        {french.get(), "\x80uro", TextEncoding::Windows1252, true},
        // A byte that is no UTF-8 leaves nothing to look up either.
        {english.get(), "ca\xfft", TextEncoding::Utf8, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.speller->knows(c.word, c.encoding), c.known) << c.word;
}

TEST_F(HunspellSpellerTest, SuggestsInTheDocumentsEncoding) {
    const auto french = open("fr_TEST");
    ASSERT_TRUE(french);
    // The same question twice, with only the document's encoding changed: the accented letter
    // comes back as C3 A9 in UTF-8 and as the single byte E9 in Windows-1252.
    EXPECT_EQ(french->suggest("cafe", TextEncoding::Utf8), Words{"caf\xc3\xa9"});
    EXPECT_EQ(french->suggest("cafe", TextEncoding::Windows1252), Words{"caf\xe9"});
    const auto english = open("en_TEST");
    const Words offered = english->suggest("teh", TextEncoding::Utf8);
    ASSERT_FALSE(offered.empty());
    // Only the first offer is checked, since the others depend on hunspell's own search.
    EXPECT_EQ(offered.front(), "the");
    // Long words are not asked about: hunspell's search would take too long.
    EXPECT_EQ(english->suggest(std::string(HunspellSpeller::kLongestSuggested + 1, 'c'),
                               TextEncoding::Utf8),
              Words{});
}

TEST_F(HunspellSpellerTest, AddedWordsGoToThePersonalListAndAreKnownWhenOpenedAgain) {
    // Kept to show at the end that adding words leaves the .dic file unchanged.
    const std::string dictionaryBefore = readFileBytes(fixture("en_TEST").dicPath);
    {
        // This speller is gone at the end of the block, so the one opened later can know the added
        // words from the file alone.
        const auto english = open("en_TEST");
        ASSERT_FALSE(english->knows("quillet", TextEncoding::Utf8));
        const AddedWord added = english->add(" quillet ", TextEncoding::Utf8);
        EXPECT_TRUE(added.added);
        EXPECT_FALSE(added.unwritten);
        EXPECT_TRUE(english->knows("quillet", TextEncoding::Utf8));
        EXPECT_TRUE(english->add("na\xefvet\xe9", TextEncoding::Windows1252).added);
    }
    // The spaces around the first word are gone, and small letters stay small, unlike in
    // ql_spell.dat. The second word came in as Windows-1252 and is written as UTF-8: EF becomes C3
    // AF and E9 becomes C3 A9.
    EXPECT_EQ(readFileBytes(personal("en_TEST")), "quillet\r\nna\xc3\xafvet\xc3\xa9\r\n");
    // The words a user adds are theirs alone to read.
    EXPECT_EQ(std::filesystem::status(folder.file("words")).permissions(),
              std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(personal("en_TEST")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readFileBytes(fixture("en_TEST").dicPath), dictionaryBefore);
    const auto again = open("en_TEST");
    EXPECT_TRUE(again->knows("quillet", TextEncoding::Utf8));
    EXPECT_TRUE(again->knows("na\xc3\xafvet\xc3\xa9", TextEncoding::Utf8));
    // Another dictionary keeps a list of its own.
    EXPECT_FALSE(open("fr_TEST")->knows("quillet", TextEncoding::Utf8));
}

// A list an earlier version left readable by others is its user's alone from the next word on.
TEST_F(HunspellSpellerTest, AnExistingPersonalListIsNarrowedToItsUser) {
    namespace fs = std::filesystem;
    fs::create_directories(folder.file("words"));
    writeFileBytes(personal("en_TEST"), "earlier\r\n");
    // Readable by group and others to begin with, so the permissions checked below can only come
    // from the add.
    fs::permissions(personal("en_TEST"), fs::perms::owner_read | fs::perms::owner_write |
                                             fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(open("en_TEST")->add("quillet", TextEncoding::Utf8).added);
    EXPECT_EQ(fs::status(personal("en_TEST")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // Narrowing the permissions must not cost the list its contents: the earlier line stays and
    // the new one follows it.
    EXPECT_EQ(readFileBytes(personal("en_TEST")), "earlier\r\nquillet\r\n");
}

// A line that waits for the lock of the personal list is written to it as privately later.
TEST_F(HunspellSpellerTest, ALineWaitingForThePersonalListStaysPrivate) {
    std::filesystem::create_directories(folder.file("words"));
    // The list has to exist beforehand, because the open below does not create it and the lock
    // needs a file to hold.
    writeFileBytes(personal("en_TEST"), "");
    const FileDescriptor holder(::open(personal("en_TEST").c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_EQ(::flock(holder.get(), LOCK_EX), 0);
    const AddedWord added = open("en_TEST")->add("quillet", TextEncoding::Utf8);
    // The line carries its private access along with the path, so whoever writes it later can keep
    // the list closed to others.
    EXPECT_EQ(added.waiting, (WaitingLine{personal("en_TEST"), "quillet", FileAccess::Private}));
}

TEST_F(HunspellSpellerTest, AWordTheDictionaryCannotHoldIsNotAdded) {
    const auto french = open("fr_TEST");
    // The omega has no place in the French dictionary's character set. The word is refused with a
    // reason before anything is written, so no list appears.
    const AddedWord added = french->add("\xcf\x89mega", TextEncoding::Utf8);
    EXPECT_FALSE(added.added);
    EXPECT_NE(added.refusal, "");
    EXPECT_FALSE(std::filesystem::exists(personal("fr_TEST")));
}

TEST_F(HunspellSpellerTest, LongWordsAndNulBytesAreFlaggedWithoutTrouble) {
    const auto english = open("en_TEST");
    // A word of a megabyte counts as unknown, in contrast to one the character set cannot hold,
    // which passes as known.
    const std::string huge(1 << 20, 'a');
    EXPECT_FALSE(english->knows(huge, TextEncoding::Utf8));
    EXPECT_EQ(english->suggest(huge, TextEncoding::Utf8), Words{});
    // The length is given because the constructor without it would stop at the zero byte and make
    // just ca.
    const std::string withNul("ca\0t", 4);
    EXPECT_FALSE(english->knows(withNul, TextEncoding::Utf8));
    // Whether anything is suggested is left open; what is offered must not contain a zero byte.
    for (const std::string& word : english->suggest(withNul, TextEncoding::Utf8))
        EXPECT_EQ(word.find('\0'), std::string::npos);
}

TEST_F(HunspellSpellerTest, ADictionaryThatCannotBeUsedIsReportedClearly) {
    // Contents known to work, so that each row below spoils one of the two files and the error can
    // only come from that one.
    const std::string goodAff = readFileBytes(fixture("en_TEST").affPath);
    const std::string goodDic = readFileBytes(fixture("en_TEST").dicPath);
    // The second row splits its literal because the E would otherwise be read as one more hex
    // digit after 7f, and gives the length 15 because the text contains zero bytes.
    const struct {
        const char* what;
        std::optional<std::string> aff; // none: no file
        std::string dic;
        const char* told;
    } cases[] = {
        {"missing .aff", std::nullopt, goodDic, "No such file"},
        {"damaged .aff",
         std::string("\x7f"
                     "ELF\x01\x02\0\0garbage",
                     15),
         goodDic, "damaged"},
        {"empty .dic", goodAff, "", "empty"},
        {".dic without its count", goodAff, "cat\ndog\n", "damaged"},
        {"unknown character set", "SET NO-SUCH-SET\nTRY abc\n", goodDic, "NO-SUCH-SET"},
        {".aff cut right after SET", "SET ", goodDic, "names no character set"},
        {"SET naming nothing", "SET \t\r\nTRY abc\n", goodDic, "names no character set"},
        {"TRY bytes that are no UTF-8", "SET UTF-8\nTRY \xff\xfe\n", goodDic,
         "line 2, holds bytes that are not UTF-8 text"},
        {"KEY cut inside a character", "SET UTF-8\r\nTRY ab\r\nKEY ab\xc3|cd\r\n", goodDic,
         "line 3"},
        {"an affix rule outside its 8-bit set", "SET ISO8859-3\nSFX A Y 1\nSFX A 0 \xa5 .\n",
         goodDic, "line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HunspellDictionary dictionary{"xx_BAD", folder.file("xx_BAD.dic"),
                                            folder.file("xx_BAD.aff")};
        // Clears the .aff left by the row before, so that a row without one really has none;
        // removing a file that is not there is no error.
        std::filesystem::remove(dictionary.affPath);
        if (c.aff)
            writeFileBytes(dictionary.affPath, *c.aff);
        writeFileBytes(dictionary.dicPath, c.dic);
        const HunspellSpeller::Opened opened = HunspellSpeller::open(dictionary, personal("x"));
        EXPECT_EQ(opened.speller, nullptr);
        // The error also has to name the dictionary, so that a user with several can tell which
        // one failed.
        EXPECT_NE(opened.error.find("xx_BAD"), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find(c.told), std::string::npos) << opened.error;
    }
}

TEST_F(HunspellSpellerTest, APipeADeviceOrAnOversizedFileIsRefusedWithoutBeingRead) {
    const HunspellDictionary good = fixture("en_TEST");
    const std::string pipe = folder.file("pipe.dic");
    // A plain open of a pipe for reading waits for a writer, and none comes here, so a missing
    // check would hang the test. Reading /dev/zero would likewise have no end.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = folder.file("huge.dic");
    writeFileBytes(huge, "1\nword\n");
    // One byte over 32 MB. The file begins like a proper dictionary, and growing it only adds zero
    // bytes, so the test needs no large buffer.
    std::filesystem::resize_file(huge, 32 * 1024 * 1024 + 1);
    const struct {
        std::string aff;
        std::string dic;
        std::string refused;
        const char* told;
    } cases[] = {
        {pipe, good.dicPath, pipe, "is not a regular file"},
        {good.affPath, pipe, pipe, "is not a regular file"},
        {good.affPath, "/dev/zero", "/dev/zero", "is not a regular file"},
        {good.affPath, huge, huge, "is larger than 32 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        const HunspellSpeller::Opened opened =
            HunspellSpeller::open({"xx_ODD", c.dic, c.aff}, personal("x"));
        EXPECT_EQ(opened.speller, nullptr);
        // The whole sentence is compared, so the message must name the very file that was refused,
        // be it the .aff or the .dic.
        EXPECT_EQ(opened.error,
                  "The dictionary xx_ODD cannot be used: " + c.refused + " " + c.told + ".");
    }
}

TEST(HunspellDictionaries, AreFoundByNameTheFirstFolderWinning) {
    TempDir first;
    TempDir second;
    // The contents are the same filler for each name, .aff files included, because the search goes
    // by file names. The text file must be passed over.
    for (const char* name : {"de_DE.dic", "de_DE.aff", "en_GB.dic", "en_GB.aff", "notes.txt"})
        writeFileBytes(first.file(name), "1\nx\n");
    // Here de_DE is found again, this time without its .aff; the paths expected below are both
    // from the first folder.
    for (const char* name : {"de_DE.dic", "fr.dic", "fr.aff"})
        writeFileBytes(second.file(name), "1\nx\n");
    // A folder that does not exist, placed in the middle, must not keep the search from the one
    // after it.
    const auto found = findHunspellDictionaries(
        {first.path().string(), first.file("missing"), second.path().string()});
    const std::vector<HunspellDictionary> expected = {
        {"de_DE", first.file("de_DE.dic"), first.file("de_DE.aff")},
        {"en_GB", first.file("en_GB.dic"), first.file("en_GB.aff")},
        {"fr", second.file("fr.dic"), second.file("fr.aff")},
    };
    EXPECT_EQ(found, expected);
}

TEST(HunspellDictionaries, AFolderWithoutReadAccessGivesNone) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder";
    TempDir folder;
    writeFileBytes(folder.file("en_US.dic"), "1\nx\n");
    std::filesystem::permissions(folder.path(), std::filesystem::perms::none);
    EXPECT_TRUE(findHunspellDictionaries({folder.path().string()}).empty());
    // Access is given back so that the folder can be emptied and removed afterwards.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

TEST(HunspellDictionaries, FoldersComeFromTheListOrTheSystem) {
    EXPECT_EQ(hunspellFolders(""), std::vector<std::string>{"/usr/share/hunspell"});
    // The list is split at colons, and the empty piece between two of them is dropped instead of
    // being taken as a folder.
    EXPECT_EQ(hunspellFolders("/a:/b::/c"), (std::vector<std::string>{"/a", "/b", "/c"}));
}

TEST(HunspellDictionaries, APagesLanguageChoosesTheClosestInstalled) {
    // The paths are left empty because the choice depends on the names alone.
    const std::vector<HunspellDictionary> installed = {
        {"de_AT", "", ""}, {"de_DE", "", ""}, {"en_GB", "", ""}, {"en_US", "", ""}, {"fr", "", ""}};
    // Case and the kind of separator do not matter: en-gb finds en_GB. A bare language, or a
    // region that is not installed, takes the first entry of that language, so EN gives en_GB and
    // de-CH gives de_AT. A name without a region serves as well, as fr does for fr-CA.
    const struct {
        const char* language;
        std::string chosen; // "": none
    } cases[] = {
        {"en-US", "en_US"}, {"en-gb", "en_GB"}, {"EN", "en_GB"}, {"de", "de_AT"},
        {"de-CH", "de_AT"}, {"fr-CA", "fr"},    {"es", ""},      {"", ""},
    };
    for (const auto& c : cases) {
        const HunspellDictionary* chosen = dictionaryForLanguage(installed, c.language);
        // No match comes back as a null pointer, which is turned into the empty string that the
        // table uses for none.
        EXPECT_EQ(chosen ? chosen->name : std::string(), c.chosen) << c.language;
    }
}

} // namespace
} // namespace quillet
