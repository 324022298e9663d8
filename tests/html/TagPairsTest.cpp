/*
 * Inserts tag pairs into an in-memory text control and checks the text, the caret and the empty
 * selection afterwards, then checks the table of pairs itself. Each insertion case names its pairs
 * by caption; pairCaptioned finds them in kTagPairs and InsertTagPair applies them in turn. The
 * caret lands between the tags only if each entry's back equals the length of its closing tag,
 * which the last test verifies.
 */
#include "html/TagPairs.h"

#include "support/MemoryTextControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace quillet {
namespace {

// The caption has to be one from kTagPairs; the reference returned points into that table.
const TagPair& pairCaptioned(std::string_view caption) {
    const auto* found = std::ranges::find(kTagPairs, caption, &TagPair::caption);
    EXPECT_NE(found, kTagPairs.end()) << caption;
    return *found;
}

struct InsertionCase {
    // Becomes the test's name through the lambda at the instantiation, so it must be unique and
    // made of letters, digits or underscores.
    const char* name;
    std::string text;
    long selStart;
    long selLength;
    std::vector<std::string_view> captions; // chosen one after the other
    std::string expectedText;
    long expectedCaret;
};

class InsertTagPairCases : public ::testing::TestWithParam<InsertionCase> {};

TEST_P(InsertTagPairCases, LeavesTheCaretBetweenTheTags) {
    const InsertionCase& c = GetParam();
    MemoryTextControl control(c.text);
    control.setSelStart(c.selStart);
    control.setSelLength(c.selLength);
    // The selection is not set again between two pairs, so the second goes in where the first left
    // the caret: Bold leaves it at 3, and Italic then nests there and leaves it at 6.
    for (std::string_view caption : c.captions) {
        const TagPair& item = pairCaptioned(caption);
        InsertTagPair(control, item.pair, item.back);
    }
    EXPECT_EQ(control.text(), c.expectedText);
    EXPECT_EQ(control.selStart(), c.expectedCaret);
    EXPECT_EQ(control.selLength(), 0);
}

// The caret is the selection's start plus the pair's length less back. For Heading 1 over the "b"
// of "abc" that is 1 + 9 - 5 = 5.
INSTANTIATE_TEST_SUITE_P(
    TagPairs, InsertTagPairCases,
    ::testing::Values(
        InsertionCase{"BoldInAnEmptyDocument", "", 0, 0, {"Bold"}, "<B></B>", 3},
        InsertionCase{
            "HeadingReplacesTheSelectedMiddleLetter", "abc", 1, 1, {"Heading 1"}, "a<H1></H1>c", 5},
        InsertionCase{"BlockQuoteAtTheEnd",
                      "Some text\r\n",
                      11,
                      0,
                      {"Block Quote"},
                      "Some text\r\n<BLOCKQUOTE></BLOCKQUOTE>",
                      36 - 13},
        InsertionCase{
            "ItalicAfterBoldNestsInside", "", 0, 0, {"Bold", "Italic"}, "<B><I></I></B>", 6},
        InsertionCase{"Literal", "", 0, 0, {"Literal"}, "<LIT></LIT>", 5}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(TagPairs, EveryPairIsAnEmptyUpperCasePairSteppingBackOverItsClosingTag) {
    for (const TagPair& item : kTagPairs) {
        const auto middle = item.pair.find("</");
        ASSERT_NE(middle, std::string_view::npos) << item.caption;
        const std::string_view opening = item.pair.substr(0, middle);
        const std::string_view closing = item.pair.substr(middle);
        // Dropping the "<" of "<B>" and putting "</" in front must give "</B>" exactly.
        EXPECT_EQ(std::string("</").append(opening.substr(1)), closing) << item.caption;
        EXPECT_EQ(item.back, static_cast<long>(closing.size())) << item.caption;
        // The unsigned char parameter keeps islower defined for bytes above 127.
        EXPECT_TRUE(std::ranges::none_of(item.pair, [](unsigned char c) {
            return std::islower(c) != 0;
        })) << item.caption;
    }
}

} // namespace
} // namespace quillet
