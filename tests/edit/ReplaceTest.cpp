/*
 * Checks ReplaceAll, ReplaceMatch and FindMatch on an in-memory control, with a scripted message
 * box that records what the user would be told. Each row first calls open, which resets the shared
 * control and the recorded messages, then runs a command and checks text, selection, undo steps
 * and messages. Search texts and replacements are UTF-8, while document texts, expected results
 * and selections are in the bytes of the document's encoding.
 */
#include "edit/Replace.h"

#include "edit/Search.h"
#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillet {
namespace {

using Selection = std::pair<long, long>;

constexpr auto utf8 = TextEncoding::Utf8;
constexpr auto cp1252 = TextEncoding::Windows1252;

SearchOptions plain(std::string text, bool matchCase = false, bool wholeWord = false) {
    return {std::move(text), matchCase, wholeWord, false};
}

SearchOptions expression(std::string text) {
    return {std::move(text), false, false, true};
}

class Replace : public ::testing::Test {
protected:
    // A test runs many rows on the same control, so each row starts here. Clearing the messages
    // lets a row compare the whole list with its own message.
    void open(const std::string& text, TextEncoding encoding = utf8, long caret = 0,
              long length = 0) {
        control.setEncoding(encoding);
        control.setText(text);
        control.setSelStart(caret);
        control.setSelLength(length);
        messages.shown.clear();
    }
    // Start and length, both in document bytes.
    Selection selection() const { return {control.selStart(), control.selLength()}; }
    std::vector<std::string> messageTexts() const { return messages.texts(); }

    MemoryTextControl control;
    testing::ScriptedMessageBox messages;
};

// In an expression's replacement $0 is the whole match, $1 and $2 are groups and $$ is one dollar,
// so "$$5" gives "$5"; a plain replacement is taken as it stands. Replacing x* in "axb" by "-"
// gives "-a--b-": the matches are at 0, at the x, right after it and at the end, and a and b are
// copied between them.
TEST_F(Replace, ReplaceAllChangesEveryMatchInOneUndoStepAndSaysHowMany) {
    const struct {
        const char* name;
        SearchOptions options;
        std::string replacement;
        std::string text;
        TextEncoding encoding;
        std::string expected;
        long count;
    } cases[] = {
        {"case folded", plain("cat"), "dog", "Cat cat CAT", utf8, "dog dog dog", 3},
        {"one", plain("cat", true), "dog", "Cat cat CAT", utf8, "Cat dog CAT", 1},
        {"whole words", plain("cat", false, true), "dog", "cat cats concat cat", utf8,
         "dog cats concat dog", 2},
        {"a plain replacement keeps its dollars", plain("a"), "$1$$", "bab", utf8, "b$1$$b", 1},
        {"tags taken out", expression("<(/?)FONT[^>]*>"), "", "<FONT SIZE=2>big</FONT> end", utf8,
         "big end", 2},
        {"groups in the replacement", expression("(\\w+)@(\\w+)"), "$2 at $1 ($0) $$5", "me@home",
         utf8, "home at me (me@home) $5", 1},
        {"an unset group gives nothing", expression("a(x)?b"), "[$1]", "ab axb", utf8, "[] [x]", 2},
        {"a lone dollar is itself", expression("b"), "$ $a $", "abc", utf8, "a$ $a $c", 1},
        {"an empty match moves on", expression("x*"), "-", "axb", utf8, "-a--b-", 4},
        {"an empty document matches the empty string", expression("^"), "X", "", utf8, "X", 1},
        {"Windows-1252 letters and the euro", plain("\xc3\xa9t\xc3\xa9"), "\xe2\x82\xac",
         "\xc9t\xc9 caf\xe9 \xe9t\xe9", cp1252, "\x80 caf\xe9 \x80", 2},
        {"Windows-1252 groups keep their bytes", expression("(\xc5\xa1+)"), "<$1>",
         "a\x8a\x9a"
         "b",
         cp1252, "a<\x8a\x9a>b", 1},
        {"UTF-8 groups keep their bytes", expression("(\xc3\xa9+)"), "<$1>",
         "a\xc3\x89\xc3\xa9"
         "b",
         utf8, "a<\xc3\x89\xc3\xa9>b", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.text, c.encoding);
        EXPECT_EQ(ReplaceAll(c.options, c.replacement, control, messages), c.count);
        EXPECT_EQ(control.text(), c.expected);
        // The rows share one control, so a count of 1 also needs open to have started the undo
        // history afresh.
        EXPECT_EQ(control.undoStepCount(), 1);
        // The message has a singular form for a count of one.
        const std::string said =
            std::to_string(c.count) +
            (c.count == 1 ? " occurrence replaced." : " occurrences replaced.");
        EXPECT_EQ(messageTexts(), std::vector<std::string>{said});
    }
}

// ReplaceAll and ReplaceMatch must give the same message for the same fault, and neither may touch
// the text.
TEST_F(Replace, AFaultIsToldAndChangesNothing) {
    const std::string large(50'000, 'a');
    const struct {
        const char* name;
        SearchOptions options;
        std::string replacement;
        std::string text;
        TextEncoding encoding;
        std::string message;
    } cases[] = {
        {"no match", plain("dog"), "cat", "a cat", utf8, "Cannot find \"dog\""},
        {"no match in an empty document", plain("dog"), "cat", "", utf8, "Cannot find \"dog\""},
        {"an expression that does not compile", expression("(ab"), "x", "ab", utf8,
         "The regular expression is not valid: missing closing parenthesis (at character 4)."},
        {"a group the expression lacks", expression("(a)"), "$2", "a", utf8,
         "The replacement refers to group $2, but the expression has 1 group."},
        {"a replacement Windows-1252 cannot hold", plain("a"), "\xe2\x86\x92", "a", cp1252,
         cannotHoldMessage(cp1252)},
        {"catastrophic backtracking on a long line", expression("(a+)+$"), "x", large + "b", utf8,
         "The search was stopped, as the regular expression needs too much work on this text: "
         "match limit exceeded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first character is selected. In the rows for the missing group and for the character
        // that Windows-1252 lacks, this selection is itself a match, so ReplaceMatch must refuse a
        // replacement it would otherwise make.
        open(c.text, c.encoding, 0, 1);
        // Counted after open, so that only the command's own changes would show.
        const int modifications = control.modificationCount();
        EXPECT_EQ(ReplaceAll(c.options, c.replacement, control, messages), 0);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(control.modificationCount(), modifications);
        EXPECT_EQ(control.text(), c.text);

        // Both commands report the same text; without clearing, the list would hold it twice.
        messages.shown.clear();
        EXPECT_FALSE(ReplaceMatch(c.options, c.replacement, kSearchDown, control, messages));
        EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(control.modificationCount(), modifications);
    }
}

// Each a of such a line starts an attempt of (a|a)*c that tries every way of taking the a's
// before it fails at the "!": about a million steps, within the bound of one attempt.
std::string slowLines(int count, const char* lineBreak = "\r\n") {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += std::string("aaaaaaaaaaaaaaaaaaa!") + lineBreak;
    return lines;
}

// Three words to a line and neither an a nor a c among them, so (a|a)*c fails at once at each
// position.
std::string plainLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "some other words\r\n";
    return lines;
}

// The first text is slow from the start. The second has its slow part at the very end, in one line
// of 300 runs without breaks, so the limit must still work after a long stretch of cheap lines.
TEST_F(Replace, ReplaceAllStopsARunThatTakesTooLongAndChangesNothing) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"2,000 slow lines", slowLines(2000) + "c"},
        {"slow only on the last of 100,000 lines", plainLines(99'999) + slowLines(300, "") + "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.text);
        const int modifications = control.modificationCount();
        EXPECT_EQ(ReplaceAll(expression("(a|a)*c"), "x", control, messages), 0);
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{
                      "The search was stopped: the expression takes too long on this text."});
        EXPECT_EQ(control.modificationCount(), modifications);
        // A failed EXPECT_EQ would print both texts, and the second case has about 1.8 million
        // characters.
        EXPECT_TRUE(control.text() == c.text);
    }
}

// The counterpart of the stopped runs: 100,000 lines of three words make 300,000 cheap matches,
// which must not count as taking too long. The number in the message has no thousands separator.
TEST_F(Replace, ReplaceAllGoesThroughALongTextWhoseMatchesTakeOrdinaryWork) {
    open(plainLines(100'000));
    EXPECT_EQ(ReplaceAll(expression("\\w+"), "x", control, messages), 300'000);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"300000 occurrences replaced."});
    EXPECT_EQ(control.text().substr(0, 14), "x x x\r\nx x x\r\n");
}

TEST_F(Replace, ReplaceAllTakesAReplacementOfAMegabyteAndRefusesToGrowTooFar) {
    const std::string megabyte(1024 * 1024, 'm');
    open("axbxc");
    EXPECT_EQ(ReplaceAll(plain("x"), megabyte, control, messages), 2);
    EXPECT_EQ(control.text(), "a" + megabyte + "b" + megabyte + "c");

    open("axbxc");
    // The last argument limits the size of the resulting text, here to 1,572,864 bytes. Two
    // replacements would make 2,097,155 bytes, so nothing is replaced, not even the first match,
    // which alone would fit. The message gives the limit of one and a half megabytes as 1 MB.
    EXPECT_EQ(ReplaceAll(plain("x"), megabyte, control, messages, 3 * 1024 * 1024 / 2), 0);
    EXPECT_EQ(control.text(), "axbxc");
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Nothing was replaced: the text would grow beyond 1 MB."});
}

// The hits in the text lie at 0, 4 and 7. A search down starts at the end of the selection, so
// from {4, 2} it goes on to 7, while a caret at 4 still finds the hit at 4. A search up takes a
// hit that ends no later than the selection starts. An empty match at the caret is passed over, or
// repeated searches for $ would stay at 2.
TEST_F(Replace, FindMatchSelectsTheNextMatchEitherWayWithoutWrapping) {
    const struct {
        const char* name;
        SearchOptions options;
        int direction;
        Selection from;
        Selection expected;
    } cases[] = {
        {"down from the caret", plain("ab"), kSearchDown, {1, 0}, {4, 2}},
        {"down past the selected hit", plain("ab"), kSearchDown, {4, 2}, {7, 2}},
        {"down from a caret right at a hit", plain("ab"), kSearchDown, {4, 0}, {4, 2}},
        {"up before the selected hit", plain("ab"), kSearchUp, {7, 2}, {4, 2}},
        {"up from the caret finds a hit just before it", plain("ab"), kSearchUp, {6, 0}, {4, 2}},
        {"an empty match is not found again where the caret is",
         expression("$"),
         kSearchDown,
         {2, 0},
         {9, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("ab\r\nab ab", utf8, c.from.first, c.from.second);
        EXPECT_TRUE(FindMatch(c.options, c.direction, control, messages));
        EXPECT_EQ(selection(), c.expected);
        EXPECT_TRUE(messages.shown.empty());
    }
    // The last hit is selected, so a search down has nothing left although there is a hit at 0.
    // The selection stays, and the message quotes the text as typed, not as it stands in the
    // document.
    open("ab ab", utf8, 3, 2);
    EXPECT_FALSE(FindMatch(plain("AB"), kSearchDown, control, messages));
    EXPECT_EQ(selection(), Selection(3, 2));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cannot find \"AB\""});
    EXPECT_EQ(messages.shown[0].title, "Text Not Found");
}

// The next match is looked for in the changed text. Putting "lion" for the cat at 4 moves the last
// cat from 8 to 9, and putting "aa" for the first one moves the second from 4 to 3.
TEST_F(Replace, ReplaceChangesTheSelectionOnlyWhenItIsAMatchThenSelectsTheNext) {
    const struct {
        const char* name;
        SearchOptions options;
        std::string replacement;
        int direction;
        Selection from;
        // The expected return value: whether a replacement was made, not whether a next match was
        // found.
        bool replaced;
        std::string expected;
        Selection next;
    } cases[] = {
        {"a selected match",
         plain("cat"),
         "lion",
         kSearchDown,
         {4, 3},
         true,
         "cat lion cat",
         {9, 3}},
        {"a caret before a match only finds it",
         plain("cat"),
         "lion",
         kSearchDown,
         {2, 0},
         false,
         "cat cat cat",
         {4, 3}},
        {"a selection that is not a match only finds the next",
         plain("cat"),
         "lion",
         kSearchDown,
         {3, 3},
         false,
         "cat cat cat",
         {8, 3}},
        {"upwards", plain("cat"), "lion", kSearchUp, {4, 3}, true, "cat lion cat", {0, 3}},
        {"groups", expression("c(a)t"), "$1$1", kSearchDown, {0, 3}, true, "aa cat cat", {3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("cat cat cat", utf8, c.from.first, c.from.second);
        EXPECT_EQ(ReplaceMatch(c.options, c.replacement, c.direction, control, messages),
                  c.replaced);
        EXPECT_EQ(control.text(), c.expected);
        EXPECT_EQ(selection(), c.next);
    }
}

// The replacement is 10 bytes in UTF-8 but 8 in the Windows-1252 document, and the selection
// counts the latter. The result is true even though the search for the next match ends with a
// message.
TEST_F(Replace, ReplacingTheLastMatchSaysThereIsNoOtherAndKeepsTheReplacementSelected) {
    open("a cat", cp1252, 2, 3);
    EXPECT_TRUE(
        ReplaceMatch(plain("CAT"), "\xc3\xa9l\xc3\xa9phant", kSearchDown, control, messages));
    EXPECT_EQ(control.text(), "a \xe9l\xe9phant");
    EXPECT_EQ(selection(), Selection(2, 8));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cannot find \"CAT\""});
}

} // namespace
} // namespace quillet
