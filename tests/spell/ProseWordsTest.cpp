#include "spell/HunspellSpeller.h"
#include "spell/MisspelledWords.h"
#include "spell/SpellCheckPass.h"
#include "spell/WordListSpeller.h"

#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillet {
namespace {

using testing::TempDir;
using testing::writeFileBytes;
using Words = std::vector<std::string>;

constexpr const char* kKnownWords[] = {"the",   "cat", "they", "pure", "don't",
                                       "built", "in",  "read", "only", "bit"};

// The same words in the shipped word list's form and in a hunspell dictionary of their own.
class ProseWords : public ::testing::Test {
protected:
    ProseWords() {
        std::string dic = std::to_string(std::size(kKnownWords)) + "\n";
        for (const char* word : kKnownWords) {
            dictionary.store(upperCased(word, TextEncoding::Windows1252));
            dic += std::string(word) + "\n";
        }
        writeFileBytes(folder.file("en_PROSE.aff"), "SET UTF-8\nTRY esiarntolcdugmphbyfvkw\n");
        writeFileBytes(folder.file("en_PROSE.dic"), dic);
        HunspellSpeller::Opened opened = HunspellSpeller::open(
            {"en_PROSE", folder.file("en_PROSE.dic"), folder.file("en_PROSE.aff")},
            folder.file("words/en_PROSE.txt"));
        EXPECT_EQ(opened.error, "");
        hunspell = std::move(opened.speller);
    }
    std::vector<const Speller*> spellers() const { return {&wordList, hunspell.get()}; }
    static Words found(std::string_view text, WordScope scope, const Speller& speller,
                       TextEncoding encoding) {
        const MisspelledScan scan = findMisspelledWords(text, true, scope, speller, encoding);
        EXPECT_EQ(scan.scanned, static_cast<long>(text.size()));
        Words words;
        for (const MisspelledWord& word : scan.words)
            words.emplace_back(
                text.substr(static_cast<size_t>(word.start), static_cast<size_t>(word.length)));
        return words;
    }

    TempDir folder;
    Dictionary dictionary;
    WordListSpeller wordList{dictionary, folder.file("ql_spell.dat")};
    std::unique_ptr<HunspellSpeller> hunspell;
};

// The rules of the underlines and of the Text Only pass, for both word sources and encodings.
TEST_F(ProseWords, WordsHoldALetterAndArePartedBySpacesPunctuationAndSymbols) {
    const struct {
        const char* text;
        TextEncoding encoding;
        Words words;
    } cases[] = {
        {"the\xC2\xA0"
         "cat\xC2\xA0"
         "dgo",
         TextEncoding::Utf8,
         {"dgo"}},
        {"cat\xE2\x80\x89the\xE2\x80\xAF"
         "cat\xE3\x80\x80"
         "dgo\xE2\x80\x83teh\xE2\x80\x8B"
         "cat",
         TextEncoding::Utf8,
         {"dgo", "teh"}},
        {"\xE2\x80\x94 \xC2\xB6 \xC2\xA9 \xE2\x82\xAC | = 2em #a00 #FFCC00 101 1.3 64px -5 10% "
         "\xE2\x80\xA2 \xE2\x84\xA2 \xF0\x9F\x98\x80",
         TextEncoding::Utf8,
         {}},
        {"\xEF\xBB\xBFthe cat", TextEncoding::Utf8, {}},
        {"they? \xE2\x80\x9Cpure\xE2\x80\x9D \xE2\x80\x98"
         "cat\xE2\x80\x99 \xC2\xABthe\xC2\xBB "
         "(cat)! \"the\" 'they'... \xC2\xBF"
         "cat?",
         TextEncoding::Utf8,
         {}},
        {"don\xE2\x80\x99t don't built-in read-only 64-bit built\xE2\x80\x90in "
         "read\xE2\x80\x91only",
         TextEncoding::Utf8,
         {}},
        {"biult-in cat-dgo dno\xE2\x80\x99t they're",
         TextEncoding::Utf8,
         {"biult-in", "cat-dgo", "dno\xE2\x80\x99t", "they're"}},
        {"the\xE2\x80\x94"
         "dgo\xE2\x80\xA6teh|cat=wrod",
         TextEncoding::Utf8,
         {"dgo", "teh", "wrod"}},
        {"the\xA0"
         "cat\xA0"
         "dgo",
         TextEncoding::Windows1252,
         {"dgo"}},
        {"\x97 \xB6 \xA9 \x80 | = 2em #a00 101 1.3 \x95", TextEncoding::Windows1252, {}},
        {"don\x92t \x93pure\x94 they? built-in \xABthe\xBB", TextEncoding::Windows1252, {}},
        {"\xEF\xBB\xBFthe cat", TextEncoding::Windows1252, {}},
        {"\x93"
         "dgo\x94 dno\x92t",
         TextEncoding::Windows1252,
         {"dgo", "dno\x92t"}},
    };
    for (const Speller* speller : spellers())
        for (const WordScope scope : {WordScope::TextOnly, WordScope::Prose})
            for (const auto& c : cases)
                EXPECT_EQ(found(c.text, scope, *speller, c.encoding), c.words)
                    << c.text << (speller == &wordList ? " word list" : " hunspell")
                    << (scope == WordScope::Prose ? " prose" : " text only");
}

// The scripts and styles of a page are code, not prose; a plain text has none.
TEST_F(ProseWords, ScriptsAndStylesOfAPageAreNotChecked) {
    const std::string page =
        "<script>document.querySelector('#teh').style.width = '1px';</script>cat "
        "<STYLE type=\"text/css\">p { mragin: 1px }</STYLE><p title=\"dgo\">the</p>"
        "<Script>if (a<b) wrod();</sCRIPT >they <script src=\"x.js\"/>tset <scripts>bda";
    for (const Speller* speller : spellers())
        EXPECT_EQ(found(page, WordScope::TextOnly, *speller, TextEncoding::Utf8),
                  (Words{"dgo", "tset", "bda"}));
    EXPECT_EQ(found("<script>the cat</script>teh\r\n<style>dgo", WordScope::TextOnly, wordList,
                    TextEncoding::Utf8),
              Words{"teh"});
    EXPECT_EQ(
        found("<script>if (a<b) teh</script>", WordScope::Prose, wordList, TextEncoding::Utf8),
        (Words{"script", "if", "a", "b", "teh", "script"}));
}

// A scan that begins where pageScanStart puts it, inside a script, finds no word of the script.
TEST_F(ProseWords, AScanFromInsideAScriptKeepsToThePagesText) {
    const std::string page = "<p>teh</p><script type=\"x\">\r\nif (a<b) {\r\n  wrod();\r\n}\r\n"
                             "</script>dgo <style>\r\np { mragin: 0 }</style>cat";
    for (size_t offset = 1; offset < page.size(); ++offset) {
        if (page[offset - 1] != '\n' && page[offset - 1] != ' ')
            continue;
        const long start = pageScanStart(std::string_view(page).substr(0, offset));
        ASSERT_LE(start, static_cast<long>(offset));
        const Words words = found(std::string_view(page).substr(static_cast<size_t>(start)),
                                  WordScope::TextOnly, wordList, TextEncoding::Utf8);
        EXPECT_EQ(words, offset <= page.find("dgo") ? Words{"dgo"} : Words{})
            << page.substr(offset);
    }
}

TEST(PageScanStartInRawText, BeginsAtAScriptOrStyleThatHasNotEnded) {
    const struct {
        const char* before;
        long start;
    } cases[] = {
        {"<p>x</p><script>if (a<b) ", 8},
        {"x <STYLE type=\"t\">p { ", 2},
        {"<script>a</script> b", 20},
        {"<script src=\"x\"/> b", 19},
        {"<scripts>x ", 11},
        {"<style>a</style><script>b", 16},
        {"<script", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageScanStart(c.before), c.start) << c.before;
}

// A word of 10,000 letters is one word; a text of no-break spaces holds none.
TEST_F(ProseWords, LongWordsAndTextsOfSpacesAreHandledWhole) {
    const std::string longWord(10'000, 'q');
    std::string spacesUtf8;
    for (int i = 0; i < 500'000; ++i)
        spacesUtf8 += "\xC2\xA0";
    const std::string spaces1252(1'000'000, '\xA0');
    for (const Speller* speller : spellers()) {
        for (const WordScope scope : {WordScope::TextOnly, WordScope::Prose}) {
            EXPECT_EQ(found(longWord, scope, *speller, TextEncoding::Utf8), Words{longWord});
            EXPECT_EQ(found(spacesUtf8, scope, *speller, TextEncoding::Utf8), Words{});
            EXPECT_EQ(found(spaces1252, scope, *speller, TextEncoding::Windows1252), Words{});
        }
    }

    MemoryTextControl text(spacesUtf8 + "\xC2\xA0" + longWord + "\xC2\xA0" + spacesUtf8);
    SpellCheckPass pass([this]() -> Speller& { return wordList; },
                        [&text]() -> TextControl* { return &text; });
    pass.start(WordScope::TextOnly);
    while (pass.step() == SpellCheckPass::State::Searching) {
    }
    ASSERT_EQ(pass.state(), SpellCheckPass::State::Waiting);
    EXPECT_EQ(text.selStart(), static_cast<long>(spacesUtf8.size()) + 2);
    EXPECT_EQ(text.selLength(), 10'000);
    pass.ignore();
    while (pass.step() == SpellCheckPass::State::Searching) {
    }
    EXPECT_EQ(pass.state(), SpellCheckPass::State::Done);
}

} // namespace
} // namespace quillet
