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
    // The words are stored in Windows-1252 capitals, where C9 is E acute. One literal is split
    // after \xc9 because the C that follows is itself a hex digit.
    Misspelled() {
        for (const char* word : {"THE", "CAT", "SAT", "LINK", "CAF\xc9",
                                 "\xc9"
                                 "COLE",
                                 "\xc9T\xc9"})
            dictionary.store(word);
    }
    // The misspelled words as text.
    std::vector<std::string> found(std::string_view text, WordScope scope,
                                   TextEncoding encoding = TextEncoding::Utf8) {
        std::vector<std::string> words;
        // Passing true says that the text is complete, so its last word is judged too and the scan
        // has to reach the very end.
        const MisspelledScan scan = findMisspelledWords(text, true, scope, speller, encoding);
        EXPECT_EQ(scan.scanned, static_cast<long>(text.size()));
        for (const MisspelledWord& word : scan.words)
            words.emplace_back(
                text.substr(static_cast<size_t>(word.start), static_cast<size_t>(word.length)));
        return words;
    }
    // Must be declared before the speller, which is built with it. The constructor stores the
    // words after that, and the speller still finds them.
    Dictionary dictionary;
    // No test adds a word through this speller, so the list's path need not exist.
    WordListSpeller speller{dictionary, "/nonexistent/ql_spell.dat"};
};

using Words = std::vector<std::string>;

// The same words the Spell Checker's pass stops at, without their trailing spaces.
TEST_F(Misspelled, FollowsThePassRulesOfEachScope) {
    // AllWords leaves markup attached to its neighbours, so "cat" is reported along with the
    // closing tag that touches it. TextOnly finds just "Teh" and "lnk" in the same text and passes
    // over web and mail addresses.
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
    // E9 is e acute in Windows-1252, so the accented word matches the stored one and only the
    // plain "cafe" is left.
    EXPECT_EQ(found("the caf\xe9 cafe", WordScope::AllWords, TextEncoding::Windows1252),
              Words{"cafe"});
}

// In a page, the values of alt and title hold words as its text does; the rest of a tag holds none.
TEST_F(Misspelled, TextOnlyChecksTheWordsOfAltAndTitleValues) {
    // Attribute names match whole and in any case, so data-alt and alternate do not count as alt.
    // A ">" inside quotes does not close the tag, and a "<" inside them merely separates words.
    // The last row's tag is never closed, so nothing in it is reported.
    const struct {
        const char* text;
        Words words;
    } cases[] = {
        {"<img alt=\"Teh cat\" src=\"teh.png\">", {"Teh"}},
        {"<img src='x' alt='the dgo'>", {"dgo"}},
        {"<IMG ALT=Teh tItLe=dgo>", {"Teh", "dgo"}},
        {"<img alt=Teh>sat", {"Teh"}},
        {"<a href=\"Teh\" class=wrod title=\"cat > dgo\" id='a>b'>tset</a>", {"dgo", "tset"}},
        {"<img alt=\" (Teh), http://teh.org/x sat/wrod \">", {"Teh", "wrod"}},
        {"<img data-alt=\"teh\" alternate=\"teh\" alt = \"dgo\">", {"dgo"}},
        {"<p title=\"\">Teh</p><p title>cat</p>", {"Teh"}},
        {"<img alt=\"a<b\">", {"a", "b"}},
        {"<title>Teh cat</title>", {"Teh"}},
        {"<!-- alt=\"teh\" > --><!DOCTYPE html title=\"teh\"></p title=\"teh\">", {}},
        {"<img alt=\"Teh\r\ndgo\"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.text, WordScope::TextOnly), c.words) << c.text;
}

// A word's character references are looked up as the characters they stand for; one that stands
// for a blank, a mark or a symbol lies between words. The word's extent is the word as written.
TEST_F(Misspelled, TextOnlyLooksUpWordsWithTheirReferencesDecoded) {
    const struct {
        const char* text;
        TextEncoding encoding;
        Words words;
    } cases[] = {
        {"Caf&eacute; &Eacute;cole &#233;t&#xE9; caf&shy;&eacute;", TextEncoding::Utf8, {}},
        {"Caf&eacute;s &#201;coles", TextEncoding::Utf8, {"Caf&eacute;s", "&#201;coles"}},
        {"cat&nbsp;dgo&#160;sat&thinsp;teh&#x3000;the&#x200B;cat",
         TextEncoding::Utf8,
         {"dgo", "teh"}},
        {"the&amp;cat &lt;sat&gt; &quot;cat&quot;&mdash;the&hellip; (sat&apos;)",
         TextEncoding::Utf8,
         {}},
        {"Teh&cat & &unknown; caf&eacute",
         TextEncoding::Utf8,
         {"Teh&cat", "unknown", "caf&eacute"}},
        {"<img alt=\"Caf&eacute; d&eacute;j&agrave;\">",
         TextEncoding::Utf8,
         {"d&eacute;j&agrave;"}},
        {"caf&eacute; caf&eacute;s &#x4E2D;&#x6587; caf&#x4E2D;",
         TextEncoding::Windows1252,
         {"caf&eacute;s"}},
        {"&#x4E2D;", TextEncoding::Utf8, {"&#x4E2D;"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.text, WordScope::TextOnly, c.encoding), c.words) << c.text;
    EXPECT_EQ(found("Caf&eacute; cat", WordScope::AllWords), Words{"Caf&eacute"});
}

// A scan that begins where pageScanStart puts it finds there what a scan of the whole page finds.
TEST_F(Misspelled, AScanFromInsideATagFindsTheWordsOfTheWholePage) {
    // The page has a ">" inside a quoted value and another inside a comment, so looking for the
    // nearest ">" would not tell where the markup ends.
    const std::string page = "<p>cat teh</p>\r\n<img src=\"dgo.png\" alt=\"Teh dgo > sat\" "
                             "title='wrod'>cat <!-- x > y -->the <b\r\nclass=a>tset</b>";
    // Gives the words that start at or after offset, as positions in the page. pageScanStart sees
    // only the text before offset and may go back to an earlier start; words found between that
    // start and offset are dropped.
    const auto from = [&](long offset) {
        const long start = pageScanStart(std::string_view(page).substr(0, offset));
        const MisspelledScan scan =
            findMisspelledWords(std::string_view(page).substr(static_cast<size_t>(start)), true,
                                WordScope::TextOnly, speller, TextEncoding::Utf8);
        std::vector<MisspelledWord> words;
        for (const MisspelledWord& word : scan.words)
            if (start + word.start >= offset)
                words.push_back({start + word.start, word.length});
        return words;
    };
    const std::vector<MisspelledWord> whole = from(0);
    Words wholeWords;
    for (const MisspelledWord& word : whole)
        wholeWords.push_back(
            page.substr(static_cast<size_t>(word.start), static_cast<size_t>(word.length)));
    // Later comparisons use this list as their measure, so the test ends here if it is wrong.
    ASSERT_EQ(wholeWords, (Words{"teh", "Teh", "dgo", "wrod", "tset"}));
    for (size_t offset = 1; offset < page.size(); ++offset) {
        // Only offsets just after a blank, a quote, an equals sign or an angle bracket are tried.
        // Anywhere else the offset could fall inside a word, whose start would then lie before it.
        if (std::string_view(" \"'=<>\n").find(page[offset - 1]) == std::string_view::npos)
            continue;
        std::vector<MisspelledWord> expected;
        for (const MisspelledWord& word : whole)
            if (word.start >= static_cast<long>(offset))
                expected.push_back(word);
        EXPECT_EQ(from(static_cast<long>(offset)), expected) << page.substr(offset);
    }
}

// Only whole words are judged; the rest waits for more text.
TEST_F(Misspelled, StopsBeforeAWordThatRunsPastTheText) {
    const MisspelledScan scan =
        findMisspelledWords("teh cat dg", false, WordScope::AllWords, speller, TextEncoding::Utf8);
    // "teh " and "cat " take 4 bytes each, so the scan ends at 8, where "dg" begins. A scan with
    // more text can go on from there.
    EXPECT_EQ(scan.scanned, 8);
    EXPECT_EQ(scan.words, (std::vector<MisspelledWord>{{0, 3}}));
    // Three million bytes without a blank are still one word, reported at its full length.
    const std::string noSpaces(3'000'000, 'x');
    const MisspelledScan whole =
        findMisspelledWords(noSpaces, true, WordScope::TextOnly, speller, TextEncoding::Utf8);
    EXPECT_EQ(whole.words, (std::vector<MisspelledWord>{{0, 3'000'000}}));
}

TEST(PageScanStart, BeginsAtMarkupThatIsStillOpen) {
    // The start is the offset of the tag or comment still open at the end, or the length of the
    // text if there is none. A ">" in a quoted value leaves the tag open, and one inside a comment
    // does not end the comment.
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
        {"x <img alt=\"a > b\" ", 2},
        {"<p title='x>y'>text ", 20},
        {"<!-- a > b", 0},
        {"<!-- a --> b", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageScanStart(c.before), c.start) << c.before;
}

TEST(PageLanguage, IsTheLangOfTheHtmlTag) {
    // The tag's name has to be html exactly, and of its attributes lang and xml:lang count while
    // hreflang does not. Another element's lang is not used, and a tag that breaks off gives no
    // language.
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
    // Stands in for opening a dictionary: it counts the requests and has a speller for "xx" alone.
    ActiveSpeller active(speller, [&](const std::string& language) -> std::unique_ptr<Speller> {
        ++opened;
        if (language != "xx")
            return nullptr;
        return std::make_unique<WordListSpeller>(dictionary, "/nonexistent/xx");
    });
    EXPECT_FALSE(active.knows("na\xc3\xafv", TextEncoding::Utf8));
    // The word is given in Windows-1252 with a trailing space, yet the UTF-8 form without the
    // space is known afterwards.
    active.ignoreAll("na\xefv ", TextEncoding::Windows1252);
    EXPECT_TRUE(active.knows("na\xc3\xafv", TextEncoding::Utf8));
    EXPECT_TRUE(active.knows("na\xefv", TextEncoding::Windows1252));
    Speller& page = active.forLanguage("xx");
    EXPECT_NE(&page, &active);
    // The dictionary behind this speller lacks the word, so the answer comes from the ignored
    // words it shares with active.
    EXPECT_TRUE(page.knows("na\xc3\xafv", TextEncoding::Utf8));
    EXPECT_TRUE(page.knows("cat", TextEncoding::Utf8));
    EXPECT_EQ(&active.forLanguage("XX"), &page);
    EXPECT_EQ(&active.forLanguage("yy"), &active);
    EXPECT_EQ(&active.forLanguage("yy"), &active);
    EXPECT_EQ(&active.forLanguage(""), &active);
    // One request was for "xx" and one for "yy". "XX" got the speller already open, the second
    // "yy" relied on the remembered failure, and the empty language was never asked about.
    EXPECT_EQ(opened, 2);
}

} // namespace
} // namespace quillet
