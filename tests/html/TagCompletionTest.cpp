/*
 * These tests hand completionAt a piece of markup cut off at the caret and check the words it
 * offers and the position where the unfinished word begins. The helper at() builds the window and
 * the caret from the typed text, and offers() looks one word up in the answer. The cases go from
 * element names through closing tags to attributes and their values, and end with the places where
 * no answer may come.
 */
#include "html/TagCompletion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet {
namespace {

// The window starts at document position 0, so the caret and wordStart are plain byte offsets into
// typed, and after is what stands to the right of the caret.
std::optional<Completion> at(const std::string& typed, const std::string& after = "") {
    return completionAt(TextWindow(typed + after, 0), static_cast<long>(typed.size()));
}

// An absent completion counts as not offering the word, so a test for a missing word has to assert
// first that there is a completion.
bool offers(const std::optional<Completion>& completion, const std::string& word) {
    return completion && std::find(completion->words.begin(), completion->words.end(), word) !=
                             completion->words.end();
}

TEST(TagCompletion, AfterAnAngleBracketTheElementNamesFromWhereTheNameStarts) {
    const auto names = at("<p>x <");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->wordStart, 6);
    EXPECT_TRUE(offers(names, "section"));
    EXPECT_TRUE(offers(names, "font"));
    const auto partial = at("<p>x <sec");
    ASSERT_TRUE(partial);
    // The caret is now at 9, but the word still starts at 6, just after the bracket, so that
    // accepting a name replaces the three typed letters.
    EXPECT_EQ(partial->wordStart, 6);
    EXPECT_TRUE(offers(partial, "section"));
}

TEST(TagCompletion, LetterCaseFollowsWhatTheUserTyped) {
    EXPECT_TRUE(offers(at("<SEC"), "SECTION"));
    EXPECT_TRUE(offers(at("<sec"), "section"));
    EXPECT_TRUE(offers(at("<Sec"), "section"));
    // With no letter typed yet, the tag before the caret decides the case.
    EXPECT_TRUE(offers(at("<BODY><"), "TABLE"));
    EXPECT_TRUE(offers(at("<body><"), "table"));
    EXPECT_TRUE(offers(at("<IMG "), "SRCSET"));
    EXPECT_TRUE(offers(at("<img "), "srcset"));
}

TEST(TagCompletion, AfterASlashTheInnermostOpenElementComesFirst) {
    const auto closing = at("<div><p>a <b>x</b> </");
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->words.front(), "p");
    EXPECT_EQ(std::count(closing->words.begin(), closing->words.end(), "p"), 1);
    // The name comes from the text itself, so an element of the page's own making is offered as
    // well.
    EXPECT_EQ(at("<DIV><my-widget>a</")->words.front(), "my-widget");
    EXPECT_EQ(at("<DIV>a</")->words.front(), "DIV");
}

TEST(TagCompletion, TheWordStartsAtTheCaretWhateverFollowsIt) {
    const struct {
        const char* typed;
        const char* after;
    } cases[] = {{"<", "/b>"}, {"<p>x<", "/p>"}, {"<", "div>"}, {"<", ""}};
    for (const auto& [typed, after] : cases) {
        const auto names = at(typed, after);
        ASSERT_TRUE(names) << typed << "|" << after;
        EXPECT_EQ(names->wordStart, static_cast<long>(std::string(typed).size()))
            << typed << "|" << after;
    }
}

TEST(TagCompletion, InsideATagTheElementsAttributesAndSomeValues) {
    const auto img = at("<img s");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->wordStart, 5);
    EXPECT_TRUE(offers(img, "srcset"));
    EXPECT_TRUE(offers(img, "class"));
    EXPECT_FALSE(offers(img, "href"));
    EXPECT_TRUE(offers(at("<a href=\"x\" "), "target"));
    const auto type = at("<input type=\"");
    ASSERT_TRUE(type);
    // The value starts after the quote: six bytes of tag name, a space, five for the attribute and
    // its equals sign, and the quote make 13.
    EXPECT_EQ(type->wordStart, 13);
    EXPECT_TRUE(offers(type, "email"));
    EXPECT_TRUE(offers(at("<a target=\"_b"), "_blank"));
    EXPECT_TRUE(offers(at("<link rel='"), "stylesheet"));
    EXPECT_TRUE(offers(at("<p dir=\""), "rtl"));
    EXPECT_TRUE(offers(at("<form method=\""), "post"));
}

TEST(TagCompletion, NothingOutsideTagsOrWhereNoTagCanStart) {
    // Free-text values such as alt give nothing, unlike the fixed values of type or dir, and a
    // digit or a space after the bracket starts no tag.
    const char* cases[] = {"<p>text",     "a < b",   "<!-- <",         "<!DOCTYPE h", "<script>a <",
                           "<img alt=\"", "<?php <", "<a title=\"x y", "<1",          "</b foo"};
    for (const char* text : cases)
        EXPECT_FALSE(at(text)) << text;
    const std::string longName(10'000, 'n');
    EXPECT_FALSE(at("<" + longName));
}

} // namespace
} // namespace quillet
