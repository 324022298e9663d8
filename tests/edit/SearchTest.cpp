/*
 * Checks the search behind Find and Find Next, which selects a hit in the control or reports that
 * there is none. SearchState carries the text, the direction, the place of the last search and a
 * fresh flag from one FindText call to the next. While the caret stands where the last search left
 * it, a repeated search moves on past that hit; a moved caret or the fresh flag makes it start at
 * the caret itself. The expected selections are byte offsets and byte lengths in the document's
 * encoding.
 */
#include "edit/Search.h"

#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <utility>

namespace quillet {
namespace {

using Selection = std::pair<long, long>;

class Search : public ::testing::Test {
protected:
    void open(const std::string& text, long caret) {
        control.setText(text);
        control.setSelStart(caret);
    }
    // What the Find dialog's Find button does with the text in its box.
    bool findFromDialog(const std::string& text, int direction) {
        search.SearchText = text;
        search.SearchDirection = direction;
        // The flag makes the search begin at the caret even when the caret is on the last hit.
        // FindText clears it, so a later findNext() continues from there.
        search.FreshSearch = true;
        return FindText(search, control, messages);
    }
    bool findNext() { return FindText(search, control, messages); }
    Selection selection() const { return {control.selStart(), control.selLength()}; }
    std::vector<std::string> messageTexts() const { return messages.texts(); }

    MemoryTextControl control;
    SearchState search;
    testing::ScriptedMessageBox messages;
};

TEST_F(Search, DownwardsFindsEachHitInTurnThenReportsNoMore) {
    open("abc abc", 0);
    EXPECT_TRUE(findFromDialog("ABC", kSearchDown));
    EXPECT_EQ(selection(), Selection(0, 3));
    EXPECT_TRUE(findNext());
    EXPECT_EQ(selection(), Selection(4, 3));
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_FALSE(findNext());
    // A failed search leaves the last hit selected, and LastSearchStart stays at its offset, 4.
    EXPECT_EQ(selection(), Selection(4, 3));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot find \"ABC\"");
    EXPECT_EQ(messages.shown[0].title, "Text Not Found");
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(search.LastSearchStart, 4);
    EXPECT_FALSE(search.FreshSearch);
}

TEST_F(Search, UpwardsFindsEachHitInTurnThenReportsNoMore) {
    // The caret is at the end of the text, so the last hit is the first one met on the way up.
    open("abc abc", 7);
    EXPECT_TRUE(findFromDialog("abc", kSearchUp));
    EXPECT_EQ(selection(), Selection(4, 3));
    EXPECT_TRUE(findNext());
    EXPECT_EQ(selection(), Selection(0, 3));
    EXPECT_FALSE(findNext());
    EXPECT_EQ(selection(), Selection(0, 3));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cannot find \"abc\""});
}

// Going up, it is the start of a hit that must lie before the caret, not its end: in "abcd" with
// the caret at 2, "bc" starts at 1 and is found although it ends at 3.
TEST_F(Search, UpwardsTheCharacterJustBeforeTheCaretComesFirst) {
    const struct {
        std::string text;
        long caret;
        std::string searchText;
        bool fresh;
        Selection hit;
    } cases[] = {
        {"xa", 2, "a", true, {1, 1}},
        {"xab", 3, "ab", true, {1, 2}},
        {"abcd", 2, "bc", true, {1, 2}}, // a hit may reach past the caret
        {"aaa", 2, "a", true, {1, 1}},
        {"xa", 2, "a", false, {1, 1}}, // a moved caret, not a fresh search
    };
    for (const auto& c : cases) {
        open(c.text, c.caret);
        // No caret can be at -1, so the row that is not fresh is treated as a search after the
        // caret has moved.
        search = SearchState{c.searchText, kSearchUp, -1, c.fresh};
        EXPECT_TRUE(findNext()) << c.text;
        EXPECT_EQ(selection(), c.hit) << c.text;
    }
}

// A hit starts at 0, but that is at the caret and not before it.
TEST_F(Search, UpwardsFromTheStartFindsNothing) {
    open("abc", 0);
    EXPECT_FALSE(findFromDialog("abc", kSearchUp));
    EXPECT_EQ(selection(), Selection(0, 0));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cannot find \"abc\""});
}

TEST_F(Search, AMovedCaretStartsTheNextSearchAtTheCaret) {
    open("abc abc abc", 0);
    EXPECT_TRUE(findFromDialog("abc", kSearchDown));
    EXPECT_EQ(selection(), Selection(0, 3));
    control.setSelStart(4); // a hit right at the new caret is found
    EXPECT_TRUE(findNext());
    EXPECT_EQ(selection(), Selection(4, 3));
    // The caret is now inside the second word, which covers 4 to 6, so the next hit is the one at
    // 8.
    control.setSelStart(6);
    EXPECT_TRUE(findNext());
    EXPECT_EQ(selection(), Selection(8, 3));

    // Changing the direction alone is enough to turn a repeated search round; the text is kept.
    // From 7 the nearest hit upwards starts at 4.
    search.SearchDirection = kSearchUp;
    control.setSelStart(7);
    EXPECT_TRUE(findNext());
    EXPECT_EQ(selection(), Selection(4, 3));
}

TEST_F(Search, AFreshSearchStartsAtTheCaretEvenWhereTheLastOneEnded) {
    open("abcabc", 0);
    EXPECT_TRUE(findFromDialog("abc", kSearchDown));
    // The caret is still at 0, on the first hit. Find Next would move on to 3 from here, but a
    // fresh search finds the same hit again.
    EXPECT_TRUE(findFromDialog("abc", kSearchDown));
    EXPECT_EQ(selection(), Selection(0, 3));
}

TEST_F(Search, LetterCaseIsIgnoredInEveryScriptAndTheMessageQuotesTheTextAsTyped) {
    const struct {
        std::string text;
        std::string searchText;
        // Offsets count UTF-8 bytes: in "Straße Ärger" the ß takes two, so Ä starts at 8 and the
        // hit is six bytes long. The micro sign and the Greek mu count as the same letter, so µM
        // finds the first of the two units, at 2.
        Selection hit;
    } cases[] = {
        {"xx aBc", "ABC", {3, 3}},
        {"xx ABC", "abc", {3, 3}},
        {"Stra\xc3\x9f"
         "e \xc3\x84rger",
         "\xc3\xa4rGER",
         {8, 6}}, // Straße Ärger / ärGER
        {"\xce\xa3\xce\x9f\xce\xa6\xce\x99\xce\x91", "\xcf\x86\xce\xb9", {4, 4}}, // ΣΟΦΙΑ / φι
        {"\xd0\xbc\xd0\xb8\xd1\x80 \xd0\x9f\xd0\xa0\xd0\x98\xd0\x92\xd0\x95\xd0\xa2",
         "\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82",
         {7, 12}}, // мир ПРИВЕТ / привет
        {"\xc3\xa9t\xc3\xa9 \xc3\x89T\xc3\x89", "\xc3\x89t\xc3\xa9", {0, 5}}, // été ÉTÉ / Été
        {"5 \xce\xbcm 5 \xc2\xb5m", "\xc2\xb5M", {2, 3}},                     // 5 μm 5 µm / µM
        {"5 \xc2\xb5m", "\xce\x9c", {2, 2}},                                  // 5 µm / Μ
    };
    for (const auto& c : cases) {
        open(c.text, 0);
        EXPECT_TRUE(findFromDialog(c.searchText, kSearchDown)) << c.searchText;
        EXPECT_EQ(selection(), c.hit) << c.searchText;
    }
    EXPECT_TRUE(messages.shown.empty());

    open("abc", 0);
    // Only case is ignored, not accents, so Ä does not match a. The message has to keep the
    // capitals as they were typed.
    EXPECT_FALSE(findFromDialog("\xc3\x84"
                                "Bc",
                                kSearchDown));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cannot find \"\xc3\x84"
                                                       "Bc\""});
}

TEST_F(Search, ContinuesByteByByteAcrossMultiByteHits) {
    // Each é takes two bytes, which puts the second one at 5 and makes both hits two bytes long.
    open("\xc3\xa9 x \xc3\xa9", 0);
    EXPECT_TRUE(findFromDialog("\xc3\x89", kSearchDown));
    EXPECT_EQ(selection(), Selection(0, 2));
    EXPECT_TRUE(findNext());
    EXPECT_EQ(selection(), Selection(5, 2));
    search.SearchDirection = kSearchUp;
    EXPECT_TRUE(findNext());
    EXPECT_EQ(selection(), Selection(0, 2));
}

TEST_F(Search, BytesThatAreNotUtf8MatchOnlyThemselves) {
    // A lone E9 byte is not valid UTF-8, so it does not count as é. The hit is the second word, at
    // 5, where é is written with two bytes.
    open("caf\xe9 caf\xc3\xa9", 0);
    EXPECT_TRUE(findFromDialog("CAF\xc3\x89", kSearchDown));
    EXPECT_EQ(selection(), Selection(5, 5));
    open("\xe9", 0);
    EXPECT_FALSE(findFromDialog("\xc3\x89", kSearchDown));
}

// The box's text is UTF-8; it is looked for in the document's own encoding and capitals.
TEST_F(Search, FindsTheTextInEitherEncodingIgnoringLetterCase) {
    // The same word has a different length in each encoding: naïve is five bytes in Windows-1252
    // and six in UTF-8.
    const struct {
        TextEncoding encoding;
        std::string text;
        std::string searchText;
        Selection hit;
    } cases[] = {
        {TextEncoding::Windows1252, "the na\xefve caf\xe9", "NA\xc3\x8fVE", {4, 5}},
        {TextEncoding::Windows1252, "the na\xefve caf\xe9", "Caf\xc3\xa9", {10, 4}},
        {TextEncoding::Windows1252,
         "\x9cuvre \x80",
         "\xc5\x92UVRE \xe2\x82\xac",
         {0, 7}}, // œuvre €
        {TextEncoding::Utf8, "the na\xc3\xafve", "NA\xc3\x8fVE", {4, 6}},
    };
    for (const auto& c : cases) {
        control.setEncoding(c.encoding);
        open(c.text, 0);
        EXPECT_TRUE(findFromDialog(c.searchText, kSearchDown)) << c.searchText;
        EXPECT_EQ(selection(), c.hit) << c.searchText;
    }
    EXPECT_TRUE(messages.shown.empty());

    // A character the document's encoding cannot hold is not in it.
    control.setEncoding(TextEncoding::Windows1252);
    // The document holds the very bytes that spell the omega in UTF-8, but in Windows-1252 they
    // are two other characters. It also holds a question mark, which would be hit if a character
    // that cannot be converted were replaced by one.
    open("omega ? \xcf\x89", 0);
    EXPECT_FALSE(findFromDialog("\xcf\x89", kSearchDown));
    EXPECT_EQ(selection(), Selection(0, 0));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cannot find \"\xcf\x89\""});
}

// Even without anything to look for, the call records the caret as the last start and clears the
// fresh flag.
TEST_F(Search, AnEmptySearchTextFindsNothingAndSaysNothing) {
    open("abc", 1);
    for (int direction : {kSearchDown, kSearchUp}) {
        EXPECT_FALSE(findFromDialog("", direction));
        EXPECT_EQ(selection(), Selection(1, 0));
        EXPECT_EQ(search.LastSearchStart, 1);
        EXPECT_FALSE(search.FreshSearch);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Search, NeverWrapsAroundAndRepaintsEveryTime) {
    // Both words are in the text, but each lies on the side of the caret that its search does not
    // cover.
    open("abc xyz", 3);
    EXPECT_FALSE(findFromDialog("abc", kSearchDown));
    EXPECT_FALSE(findFromDialog("xyz", kSearchUp));
    EXPECT_EQ(selection(), Selection(3, 0));
    // Two searches give two repaints, though both failed.
    EXPECT_EQ(control.repaintCount(), 2);
}

} // namespace
} // namespace quillet
