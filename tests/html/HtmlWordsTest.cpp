/*
 * Checks the word lists for HTML: elements, attributes, the attributes of one element and the
 * values of one attribute. The first two come as one string with spaces between the words, which
 * the helpers split and search, while the others come as lists. Lookups by element or attribute
 * name ignore letter case.
 */
#include "html/HtmlWords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet {
namespace {

bool has(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

std::vector<std::string> spaced(const std::string& text) {
    std::vector<std::string> list;
    size_t at = 0;
    while (at < text.size()) {
        // After the last word find gives npos, which min turns into the text's size; at then
        // passes the end and the loop stops. Two spaces in a row would give an empty word.
        const size_t end = std::min(text.find(' ', at), text.size());
        list.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return list;
}

TEST(HtmlWords, TodaysElementsAndAttributesAreKnownBesideTheOldOnes) {
    const auto elements = spaced(elementWords());
    for (const char* name : {"article", "section", "main", "nav", "template", "picture", "dialog",
                             "font", "center", "tt", "table", "h6"})
        EXPECT_TRUE(has(elements, name)) << name;
    const auto attributes = spaced(attributeWords());
    for (const char* name : {"srcset", "sizes", "loading", "contenteditable", "http-equiv",
                             "bgcolor", "face", "cellpadding", "class"})
        EXPECT_TRUE(has(attributes, name)) << name;
    // The order is checked first because adjacent_find sees only neighbours: equal words are sure
    // to stand side by side just in a sorted list.
    EXPECT_TRUE(std::is_sorted(elements.begin(), elements.end()));
    EXPECT_EQ(std::adjacent_find(elements.begin(), elements.end()), elements.end());
}

// Names are matched whole, so "colgroup" and "brx" don't pass for "col" and "br". An empty or
// unknown name counts as an element with a closing tag.
TEST(HtmlWords, VoidElementsAreTheOnesWithoutClosingTagInAnyLetterCase) {
    for (const char* name : {"br", "hr", "img", "input", "meta", "link", "area", "base", "col",
                             "embed", "source", "track", "wbr", "param", "BR", "Img"})
        EXPECT_TRUE(isVoidElement(name)) << name;
    for (const char* name : {"p", "div", "script", "colgroup", "a", "brx", "", "unknown"})
        EXPECT_FALSE(isVoidElement(name)) << name;
}

TEST(HtmlWords, AnElementTakesItsOwnAttributesAndTheGlobalOnes) {
    const auto img = attributesOf("IMG");
    for (const char* name : {"src", "srcset", "alt", "class", "id", "onclick", "border"})
        EXPECT_TRUE(has(img, name)) << name;
    EXPECT_FALSE(has(img, "href"));
    // An unknown element gets exactly the global attributes, not an empty list. For a known one
    // its own and the global ones come back merged in sorted order.
    EXPECT_EQ(attributesOf("no-such-element"), globalAttributes());
    EXPECT_TRUE(std::is_sorted(img.begin(), img.end()));
}

// The element matters for "type": "email" is a value for an input but not for a button. An
// attribute with free text, such as alt, gives an empty list.
TEST(HtmlWords, ShortValueListsDependOnTheElementWhereTheyDiffer) {
    EXPECT_TRUE(has(attributeValues("input", "type"), "email"));
    EXPECT_TRUE(has(attributeValues("BUTTON", "TYPE"), "submit"));
    EXPECT_FALSE(has(attributeValues("button", "type"), "email"));
    EXPECT_TRUE(has(attributeValues("a", "target"), "_blank"));
    EXPECT_TRUE(has(attributeValues("link", "rel"), "stylesheet"));
    EXPECT_TRUE(has(attributeValues("p", "dir"), "rtl"));
    EXPECT_TRUE(has(attributeValues("form", "method"), "post"));
    EXPECT_TRUE(attributeValues("img", "alt").empty());
}

} // namespace
} // namespace quillet
