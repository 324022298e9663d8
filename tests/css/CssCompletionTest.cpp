/*
 * Checks which words are offered at a caret in CSS, and where the word they would replace begins.
 * cssCompletionAt works out from the text before the caret whether a property, a value, a unit or
 * a part of a selector fits, and asks a function for the page's own class, id and custom property
 * names. attributeNameCompletion does the simpler job for class and id attribute values. Both
 * return an empty optional when there is nothing to offer.
 */
#include "css/CssCompletion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet {
namespace {

StyleSheetNames pageNames() {
    StyleSheetNames names;
    names.classes = {"card", "nav-item"};
    names.ids = {"header"};
    names.customProperties = {"--accent", "--gap"};
    return names;
}

// The text's "|" is the caret.
std::optional<Completion> at(const std::string& marked, bool declarationsOnly = false) {
    // Static, because the function passed below returns a reference to these names and not a copy.
    static const StyleSheetNames names = pageNames();
    // The marker must be in the text. It is cut out before the call, and its index is then the
    // caret's offset.
    const size_t caret = marked.find('|');
    const std::string css = marked.substr(0, caret) + marked.substr(caret + 1);
    return cssCompletionAt(css, caret, declarationsOnly,
                           [&]() -> const StyleSheetNames& { return names; });
}

// Also false when there is no completion at all, so a test that expects a word to be missing must
// first assert that a completion exists.
bool offers(const std::optional<Completion>& completion, const std::string& word) {
    return completion && std::find(completion->words.begin(), completion->words.end(), word) !=
                             completion->words.end();
}

struct Case {
    const char* name;
    const char* text;
    bool declarationsOnly;
    // Offset where the typed word begins, or the caret itself when nothing is typed yet. Signs in
    // front such as a dot, # or @ are left out, but the dashes of --a belong to the word. For
    // "10p" it is the offset of the p, because only the unit is completed.
    long wordStart;
    const char* offered;
    const char* notOffered;
};

TEST(CssCompletion, OffersWhatThePlaceTakes) {
    // Each row pairs a word that must be offered with one that fits another place, so a list that
    // simply held everything would fail too.
    const Case cases[] = {
        {"property name in a rule", "p { col|", false, 4, "color", "block"},
        {"property name after another declaration", "p { color: red; ba|", false, 16,
         "background-color", "red"},
        {"keywords of the property", "p { display: |", false, 13, "flex", "color"},
        {"keywords as a word is typed", "p { display: inl|", false, 13, "inline-block", "auto"},
        {"colour names for a colour", "p { color: ro|", false, 11, "rosybrown", "flex"},
        {"custom properties as var()", "p { margin: |", false, 12, "var(--gap)", "flex"},
        {"custom property names inside var()", "p { color: var(--a|", false, 15, "--accent", "red"},
        {"units after a number", "p { width: 10p|", false, 13, "px", "auto"},
        {"units after a fraction", "p { margin: .5e|", false, 14, "em", "flex"},
        {"classes after a dot", "nav .|", false, 5, "nav-item", "header"},
        {"ids after a hash", "#he|", false, 1, "header", "card"},
        {"pseudo-classes after a colon", "a:ho|", false, 2, "hover", "before"},
        {"pseudo-elements after two colons", "p::be|", false, 3, "before", "hover"},
        {"at-rules after an at sign", "@me|", false, 1, "media", "color"},
        {"at-rules inside a grouping rule", "@media screen { @sup|", false, 17, "supports",
         "color"},
        {"selectors inside @media", "@media screen { .c|", false, 17, "card", "color"},
        {"declarations inside @font-face", "@font-face { font-fa|", false, 13, "font-family",
         "card"},
        {"nested selector in a rule", "p { &:hov|", false, 6, "hover", "color"},
        {"classes of a nested selector", "p { color: red; .c|", false, 17, "card", "color"},
        {"property in a style attribute", "color: red; marg|", true, 12, "margin", "card"},
        {"value in a style attribute", "display: |", true, 9, "grid", "card"},
        {"past a comment with braces", "/* { */ p { disp|", false, 12, "display", "card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto completion = at(c.text, c.declarationsOnly);
        ASSERT_TRUE(completion);
        EXPECT_EQ(completion->wordStart, c.wordStart);
        EXPECT_TRUE(offers(completion, c.offered));
        EXPECT_FALSE(offers(completion, c.notOffered));
    }
}

// Each place must give no completion at all, not one with an empty list. Compare "10p" here with
// the row for width above: units depend on whether the property takes lengths.
TEST(CssCompletion, OffersNothingWhereNothingFits) {
    const char* const cases[] = {
        "p { /* col|",           // in a comment
        "p { content: \"fl|",    // in a string
        "p { font: 12px/1 \"A|", // in a string after other values
        "p { --my-|",            // a custom property of the author's own
        "p { width: 10|",        // a number with no unit started
        "p { color: 10p|",       // a property that takes no lengths
        "h1 |",                  // a type selector
        "p { a b|",              // a second word where a property's name goes
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(at(text));
    }
}

TEST(CssCompletion, TenThousandNestedBracesStillEndInAPlace) {
    // The caret ends up 10,001 blocks deep, where a property name is still expected.
    const std::string css = std::string(10000, '{') + "p { disp|";
    const auto completion = at(css);
    ASSERT_TRUE(completion);
    EXPECT_TRUE(offers(completion, "display"));
}

TEST(CssCompletion, ClassAndIdValuesOfferThePageNamesOfTheWordBeingTyped) {
    const StyleSheetNames names = pageNames();
    // Only the last word before the caret is completed: "na" begins at offset 5, after "card ",
    // and matches nav-item alone. The flag chooses ids instead of classes.
    const auto classes = attributeNameCompletion("card na", false, names);
    ASSERT_TRUE(classes);
    EXPECT_EQ(classes->wordStart, 5);
    EXPECT_EQ(classes->words, std::vector<std::string>{"nav-item"});
    const auto ids = attributeNameCompletion("he", true, names);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->words, std::vector<std::string>{"header"});
    // No id begins with x, and an empty set of names has nothing to offer even for an empty word.
    EXPECT_FALSE(attributeNameCompletion("header x", true, names));
    EXPECT_FALSE(attributeNameCompletion("", false, StyleSheetNames{}));
}

TEST(CssCompletion, APageWithMoreNamesThanAListShowsReachesEachByTypingOn) {
    StyleSheetNames many;
    for (int i = 0; i < 5000; ++i)
        many.classes.insert("c" + std::to_string(i));
    // With nothing typed all 5,000 names match, more than one list holds. The partial flag says
    // that names were left out, so the list has to be asked for again as typing goes on.
    const auto first = attributeNameCompletion("", false, many);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->partial);
    EXPECT_FALSE(offers(first, "c4999"));
    // c499 matches itself and c4990 to c4999, which is 11 names, so the list is complete and
    // partial is false.
    const auto narrowed = attributeNameCompletion("c499", false, many);
    ASSERT_TRUE(narrowed);
    EXPECT_FALSE(narrowed->partial);
    EXPECT_TRUE(offers(narrowed, "c4999"));
    EXPECT_FALSE(offers(narrowed, "c500"));
    // The selector path must also narrow by the typed word, or c4999 would be left out here as it
    // is from the first list.
    const auto selector =
        cssCompletionAt(".c4999", 6, false, [&]() -> const StyleSheetNames& { return many; });
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->words, std::vector<std::string>{"c4999"});
}

} // namespace
} // namespace quillet
