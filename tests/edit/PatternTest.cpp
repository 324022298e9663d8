/*
 * Checks searching in UTF-8 and Windows-1252 texts, from the single match up to the list of hits
 * by line. A Pattern is built from SearchOptions, a SearchSubject gives a UTF-8 view of the
 * document, and a MatchScan over the two hands out one match per call. FindHits does the same for
 * a whole document and adds line numbers and excerpts. Search texts are given in UTF-8 whatever
 * the document's encoding, while the expected offsets count the document's own bytes.
 */
#include "edit/DocumentHits.h"
#include "edit/MatchScan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillet {
namespace {

using Ranges = std::vector<std::pair<long, long>>;

// Every match as {start, length} in document bytes.
Ranges matches(const SearchOptions& options, const std::string& text, TextEncoding encoding) {
    Pattern pattern(options);
    EXPECT_TRUE(pattern.valid()) << pattern.error();
    const SearchSubject subject(text, encoding);
    MatchScan scan(pattern, subject);
    Ranges found;
    while (scan.next() == MatchStatus::Found) {
        // Group 0 is the whole match. Its offsets are document bytes, so an accented letter counts
        // 1 in Windows-1252 and 2 in UTF-8.
        const TextRange match = scan.group(0);
        found.emplace_back(static_cast<long>(match.start), static_cast<long>(match.length()));
    }
    return found;
}

// The last option stays false, so marks such as the dot in "a.b" stand for themselves.
SearchOptions plain(std::string text, bool matchCase = false, bool wholeWord = false) {
    return {std::move(text), matchCase, wholeWord, false};
}

SearchOptions expression(std::string text, bool matchCase = false) {
    return {std::move(text), matchCase, false, true};
}

constexpr auto utf8 = TextEncoding::Utf8;
constexpr auto cp1252 = TextEncoding::Windows1252;

// The rows with empty matches fix how a scan moves on. For x* in "axb" it finds nothing at 0, x at
// 1, nothing at 2 and nothing at the end, 3; without the step after an empty match it would stay
// at 0. The step covers a whole UTF-8 character, and a whole CR LF: $ in "a\r\nb" matches at 1 and
// then at 4.
TEST(Pattern, FindsTheMatchesOfEachKindInBothEncodings) {
    const struct {
        const char* name;
        SearchOptions options;
        // Bytes in the row's own encoding. Some literals are split after a hex escape, because a
        // following b or 5 would be read as one more hex digit.
        std::string text;
        TextEncoding encoding;
        // In the order of the text; an empty list means that there is no match.
        Ranges expected;
    } cases[] = {
        {"case folded", plain("abc"), "ABC aBc abc", utf8, {{0, 3}, {4, 3}, {8, 3}}},
        {"case matched", plain("abc", true), "ABC aBc abc", utf8, {{8, 3}}},
        {"whole words only",
         plain("cat", false, true),
         "cat concat cat_ cats Cat",
         utf8,
         {{0, 3}, {21, 3}}},
        {"a letter beyond ASCII is part of a word",
         plain("caf", false, true),
         "caf\xc3\xa9 caf",
         utf8,
         {{6, 3}}},
        {"plain text keeps its marks", plain("a.b"), "axb a.b", utf8, {{4, 3}}},
        {"accents folded in UTF-8",
         plain("\xc3\xa9t\xc3\xa9"),
         "\xc3\x89T\xc3\x89 \xc3\xa9t\xc3\xa9",
         utf8,
         {{0, 5}, {6, 5}}},
        {"Greek folded", plain("\xce\xb1"), "\xce\x91 \xce\xb1", utf8, {{0, 2}, {3, 2}}},
        {"Cyrillic folded", plain("\xd0\xb6"), "\xd0\x96\xd0\xb6", utf8, {{0, 2}, {2, 2}}},
        {"a stray byte is a character",
         plain("b"),
         "\xff"
         "b\xe9",
         utf8,
         {{1, 1}}},
        {"accents folded in Windows-1252",
         plain("\xc3\xa9t\xc3\xa9"),
         "\xc9T\xc9 \xe9t\xe9",
         cp1252,
         {{0, 3}, {4, 3}}},
        {"the euro sign at byte 0x80",
         plain("\xe2\x82\xac"
               "5"),
         "a\x80"
         "5",
         cp1252,
         {{1, 2}}},
        {"S caron folded at 0x8A and 0x9A",
         plain("\xc5\xa1"),
         "\x8a\x9a",
         cp1252,
         {{0, 1}, {1, 1}}},
        {"Y diaeresis folded at 0x9F and 0xFF",
         plain("\xc5\xb8"),
         "\xff\x9f",
         cp1252,
         {{0, 1}, {1, 1}}},
        {"a character the set lacks is not there", plain("\xe2\x86\x92"), "a->b", cp1252, {}},
        {"an expression's dot takes one character",
         expression("a.b"),
         "a\x80"
         "b a\xe9"
         "b",
         cp1252,
         {{0, 3}, {4, 3}}},
        {"an expression's dot takes one UTF-8 character",
         expression("a.b"),
         "a\xc3\xa9"
         "b",
         utf8,
         {{0, 4}}},
        {"groups and classes",
         expression("<(/?)FONT[^>]*>"),
         "<FONT SIZE=2>x</font>",
         utf8,
         {{0, 13}, {14, 7}}},
        {"lines start after CR LF",
         expression("^b"),
         "b\r\nb\rb\nab",
         utf8,
         {{0, 1}, {3, 1}, {5, 1}}},
        {"lines end before CR LF", expression("a$"), "a\r\na", utf8, {{0, 1}, {3, 1}}},
        {"the dot stops at a line break", expression("a.b"), "a\rb a\nb", utf8, {}},
        {"an empty match moves on by one character",
         expression("x*"),
         "axb",
         utf8,
         {{0, 0}, {1, 1}, {2, 0}, {3, 0}}},
        {"an empty match moves on by a whole character",
         expression("(?=.)"),
         "\xc3\xa9\xc3\xa9",
         utf8,
         {{0, 0}, {2, 0}}},
        {"an empty match steps over a CR LF whole",
         expression("$"),
         "a\r\nb",
         utf8,
         {{1, 0}, {4, 0}}},
        {"an empty text matches once", expression("^"), "", utf8, {{0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matches(c.options, c.text, c.encoding), c.expected);
    }
}

// Find ignores case by upper-casing each byte; an expression's folding must agree on every byte.
TEST(Pattern, FoldsTheCaseOfEveryWindows1252CharacterAsFindDoes) {
    // Holds the byte values 1 to 255 in order, so byte b stands at offset b - 1.
    std::string every;
    for (int byte = 1; byte < 256; ++byte)
        every += static_cast<char>(byte);
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        // The search text has to be UTF-8, so the single byte is converted first; the assertion
        // requires this to work for each value from 1 to 255.
        const auto typed = convertText(one, cp1252, utf8);
        ASSERT_TRUE(typed.has_value());
        Ranges expected;
        // Collects the bytes that have the same upper case, in ascending order as the scan finds
        // them. For byte E9 that gives offsets 200 and 232, the places of C9 and E9.
        for (int other = 1; other < 256; ++other)
            if (windows1252Upper(static_cast<char>(other)) == windows1252Upper(one[0]))
                expected.emplace_back(other - 1, 1);
        SCOPED_TRACE(byte);
        EXPECT_EQ(matches(plain(*typed), every, cp1252), expected);
    }
}

// The position counts characters, not bytes: in the third row the faulty "?" is the fourth
// character but the fifth byte. For an unclosed bracket it lies just past the end, at 4 for the
// three characters of "(ab".
TEST(Pattern, NamesTheFaultOfAnExpressionThatDoesNotCompile) {
    const struct {
        const char* expression;
        const char* fault;
    } cases[] = {
        {"(ab", "missing closing parenthesis (at character 4)"},
        {"a[b", "missing terminating ] for character class (at character 4)"},
        {"\xc3\xa9*+?", "quantifier does not follow a repeatable item (at character 4)"},
        {"a{2,1}", "numbers out of order in {} quantifier (at character 6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const Pattern pattern(expression(c.expression));
        EXPECT_FALSE(pattern.valid());
        EXPECT_EQ(pattern.error(),
                  std::string("The regular expression is not valid: ") + c.fault + ".");
    }
}

TEST(Pattern, StopsCatastrophicBacktrackingWithAFailure) {
    Pattern pattern(expression("(a+)+$"));
    // The nested repeats can divide the run of a's in exponentially many ways, and each fails at
    // the closing b.
    const std::string line = std::string(50'000, 'a') + "b";
    const SearchSubject subject(line, utf8);
    MatchScan scan(pattern, subject);
    // Failed is a result apart from NotFound; the reason is then read from the pattern, not from
    // the scan.
    EXPECT_EQ(scan.next(), MatchStatus::Failed);
    EXPECT_NE(pattern.failure().find("match limit exceeded"), std::string::npos)
        << pattern.failure();
}

TEST(DocumentHits, StopWhenTheDocumentsOfOneRunTakeTooLongTogether) {
    // Each attempt of (a|a)*c at an a of this line takes about a million steps, within the bound
    // of one attempt; a document of 200 such lines takes a fifth of a second.
    std::string document;
    for (int i = 0; i < 200; ++i)
        document += "aaaaaaaaaaaaaaaaaaa!\r\n";
    // The slow lines hold no c, so each attempt in them fails; this last c is the one place where
    // the expression matches.
    document += "c";
    // One Pattern serves every round, which makes the calls a single run; only the hit list is new
    // each time.
    Pattern pattern(expression("(a|a)*c"));
    MatchStatus status = MatchStatus::NotFound;
    int documents = 0;
    // The count also goes up after the round that fails, so a result below 100 means that the stop
    // came in the 99th round at the latest.
    for (; documents < 100 && status != MatchStatus::Failed; ++documents) {
        std::vector<LineHit> hits;
        status = FindHits(pattern, document, utf8, hits);
    }
    EXPECT_EQ(status, MatchStatus::Failed);
    EXPECT_LT(documents, 100);
    EXPECT_EQ(pattern.failure(),
              "The search was stopped: the expression takes too long on this text.");
}

TEST(SearchSubject, MapsOffsetsBetweenWindows1252AndUtf8BothWays) {
    std::string text;
    // Each byte value, zero included, occurs at least three times, at offsets far apart.
    for (int i = 0; i < 1000; ++i)
        text += static_cast<char>(i % 256);
    const SearchSubject subject(text, cp1252);
    EXPECT_EQ(convertText(subject.utf8(), utf8, cp1252), text);
    std::size_t expected = 0;
    // Runs up to text.size() itself, since the end of a match may lie at the end of the text.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        SCOPED_TRACE(at);
        ASSERT_EQ(subject.toSubject(at), expected);
        ASSERT_EQ(subject.toDocument(expected), at);
        // The expected UTF-8 offset is a running sum of encoded lengths: "A" adds 1, an accented
        // letter 2 and the euro sign 3. After the last byte there is nothing left to add.
        if (at < text.size())
            expected += convertText(text.substr(at, 1), cp1252, utf8)->size();
    }
}

TEST(DocumentHits, GiveEachHitsLineNumberAndTheLineWithTheHitMarked) {
    Pattern pattern(plain("cat"));
    std::vector<LineHit> hits;
    ASSERT_EQ(FindHits(pattern, "a cat\r\nno\rdog cat cat\nCAT", utf8, hits),
              MatchStatus::NotFound);
    const struct {
        long start;
        long line;
        std::string excerpt;
        std::size_t hitOffset;
    } expected[] = {
        {2, 1, "a cat", 2},
        {14, 3, "dog cat cat", 4},
        {18, 3, "dog cat cat", 8},
        {22, 4, "CAT", 0},
    };
    // The loop below indexes both lists with one counter, so different sizes must end the test
    // here.
    ASSERT_EQ(hits.size(), std::size(expected));
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hits[i].start, expected[i].start);
        EXPECT_EQ(hits[i].length, 3);
        EXPECT_EQ(hits[i].line, expected[i].line);
        EXPECT_EQ(hits[i].excerpt, expected[i].excerpt);
        EXPECT_EQ(hits[i].hitOffset, expected[i].hitOffset);
        EXPECT_EQ(hits[i].hitLength, 3u);
    }
}

TEST(DocumentHits, CutALongLineAroundTheHitOnCharacterBoundaries) {
    // Each euro sign takes 3 bytes, so the line has 600 bytes on either side of the hit.
    std::string euros;
    for (int i = 0; i < 200; ++i)
        euros += "\xe2\x82\xac";
    const std::string text = euros + "cat" + euros;
    Pattern pattern(plain("cat"));
    std::vector<LineHit> hits;
    FindHits(pattern, text, utf8, hits);
    ASSERT_EQ(hits.size(), 1u);
    const LineHit& hit = hits[0];
    EXPECT_LE(hit.excerpt.size(), kLongestExcerpt);
    EXPECT_EQ(hit.excerpt.substr(hit.hitOffset, hit.hitLength), "cat");
    EXPECT_EQ(detectEncoding(hit.excerpt), utf8);
    // The hit and each euro sign are 3 bytes long, so a cut through a character would show as a
    // remainder.
    EXPECT_EQ(hit.excerpt.size() % 3, 0u);
    // Some of the text before the hit has to be kept, not only what follows it.
    EXPECT_GT(hit.hitOffset, 0u);
}

} // namespace
} // namespace quillet
