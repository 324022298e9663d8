#include "spell/MisspelledWords.h"
#include "spell/ActiveSpeller.h"
#include "spell/PageLanguage.h"
#include "spell/WordListSpeller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

class Misspelled : public ::testing::Test {
protected:
    Misspelled() {
        for (const char* word : {"THE", "CAT", "SAT", "LINK", "CAF\xc9"})
            dictionary.store(word);
    }
    // The misspelled words as text.
    std::vector<std::string> found(std::string_view text, WordScope scope,
                                   TextEncoding encoding = TextEncoding::Utf8) {
        std::vector<std::string> words;
        const MisspelledScan scan = findMisspelledWords(text, true, scope, speller, encoding);
        EXPECT_EQ(scan.scanned, static_cast<long>(text.size()));
        for (const MisspelledWord& word : scan.words)
            words.emplace_back(
                text.substr(static_cast<size_t>(word.start), static_cast<size_t>(word.length)));
        return words;
    }
    Dictionary dictionary;
    WordListSpeller speller{dictionary, "/nonexistent/ql_spell.dat"};
};

using Words = std::vector<std::string>;

// The same words the Spell Checker's pass stops at, without their trailing spaces.
TEST_F(Misspelled, FollowsThePassRulesOfEachScope) {
    const struct {
        const char* text;
        WordScope scope;
        Words words;
    } cases[] = {
        {"Teh cat sat.\r\n", WordScope::AllWords, {"Teh"}},
        {"the  dgo,  cat\r\nwhy? sat", WordScope::AllWords, {"dgo", "why?"}},
        {"<p>Teh <a href=\"x.htm\">lnk</a> cat</p>",
         WordScope::AllWords,
         {"<p>Teh", "<a", "href=\"x.htm\">lnk</a>", "cat</p>"}},
        {"<p>Teh <a href=\"x.htm\">lnk</a> cat</p>", WordScope::TextOnly, {"Teh", "lnk"}},
        {"the http://www.example.com/teh cat me@example.org (dgo)", WordScope::TextOnly, {"dgo"}},
        {"<b\r\nclass=\"teh\">sat</b>", WordScope::TextOnly, {}},
        {"", WordScope::AllWords, {}},
        {"\r\n\r\n  \t", WordScope::TextOnly, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.text, c.scope), c.words) << c.text;
    EXPECT_EQ(found("the caf\xe9 cafe", WordScope::AllWords, TextEncoding::Windows1252),
              Words{"cafe"});
}

// Only whole words are judged; the rest waits for more text.
TEST_F(Misspelled, StopsBeforeAWordThatRunsPastTheText) {
    const MisspelledScan scan =
        findMisspelledWords("teh cat dg", false, WordScope::AllWords, speller, TextEncoding::Utf8);
    EXPECT_EQ(scan.scanned, 8);
    EXPECT_EQ(scan.words, (std::vector<MisspelledWord>{{0, 3}}));
    const std::string noSpaces(3'000'000, 'x');
    const MisspelledScan whole =
        findMisspelledWords(noSpaces, true, WordScope::TextOnly, speller, TextEncoding::Utf8);
    EXPECT_EQ(whole.words, (std::vector<MisspelledWord>{{0, 3'000'000}}));
}

TEST(PageScanStart, BeginsAtMarkupThatIsStillOpen) {
    const struct {
        const char* before;
        long start;
    } cases[] = {
        {"", 0},
        {"plain text ", 11},
        {"<p>text ", 8},
        {"<a\r\nhref=", 0},
        {"x <img alt=\"y\" ", 2},
        {"a > b", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageScanStart(c.before), c.start) << c.before;
}

TEST(PageLanguage, IsTheLangOfTheHtmlTag) {
    const struct {
        const char* page;
        const char* language;
    } cases[] = {
        {"<!DOCTYPE html>\r\n<html lang=\"en-GB\">", "en-GB"},
        {"<HTML LANG='de'><head>", "de"},
        {"<html class=x lang=fr-CA>", "fr-CA"},
        {"<html xml:lang=\"nl\">", "nl"},
        {"<html hreflang=\"nl\">", ""},
        {"<htmlfoo lang=\"nl\"><html lang=\"it\">", "it"},
        {"<html><p lang=\"es\">", ""},
        {"<p>no html tag</p>", ""},
        {"<html lang=", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageLanguage(c.page), c.language) << c.page;
}

TEST_F(Misspelled, IgnoreAllHoldsInEitherEncodingAndForEveryPage) {
    int opened = 0;
    ActiveSpeller active(speller, [&](const std::string& language) -> std::unique_ptr<Speller> {
        ++opened;
        if (language != "xx")
            return nullptr;
        return std::make_unique<WordListSpeller>(dictionary, "/nonexistent/xx");
    });
    EXPECT_FALSE(active.knows("na\xc3\xafv", TextEncoding::Utf8));
    active.ignoreAll("na\xefv ", TextEncoding::Windows1252);
    EXPECT_TRUE(active.knows("na\xc3\xafv", TextEncoding::Utf8));
    EXPECT_TRUE(active.knows("na\xefv", TextEncoding::Windows1252));
    Speller& page = active.forLanguage("xx");
    EXPECT_NE(&page, &active);
    EXPECT_TRUE(page.knows("na\xc3\xafv", TextEncoding::Utf8));
    EXPECT_TRUE(page.knows("cat", TextEncoding::Utf8));
    EXPECT_EQ(&active.forLanguage("XX"), &page);
    EXPECT_EQ(&active.forLanguage("yy"), &active);
    EXPECT_EQ(&active.forLanguage("yy"), &active);
    EXPECT_EQ(&active.forLanguage(""), &active);
    EXPECT_EQ(opened, 2);
}

} // namespace
} // namespace quillet
