/*
 * Checks the built-in CSS tables: their order, which the lookups rely on, and a few entries picked
 * from them. Whoever adds an entry has to put it in its sorted place and only once.
 */
#include "css/CssTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet {
namespace {

// The lookups search the tables by halves, which needs each sorted and without repeats.
template <class Table, class Key> void expectSortedAndUnique(const Table& table, Key key) {
    // Looks for two neighbours where the first is not less than the second. That finds an entry
    // out of order as well as a repeated one, since equal keys are not less either.
    const bool sorted =
        std::adjacent_find(table.begin(), table.end(), [&](const auto& a, const auto& b) {
            return !(key(a) < key(b));
        }) == table.end();
    EXPECT_TRUE(sorted);
}

TEST(CssTables, AreSortedForTheirLookups) {
    expectSortedAndUnique(cssProperties(), [](const CssProperty& p) { return p.name; });
    expectSortedAndUnique(namedColours(), [](const NamedColour& c) { return c.name; });
    const auto same = [](std::string_view word) { return word; };
    expectSortedAndUnique(cssAtRules(), same);
    expectSortedAndUnique(cssPseudoClasses(), same);
    expectSortedAndUnique(cssPseudoElements(), same);
    expectSortedAndUnique(cssUnits(), same);
}

TEST(CssTables, HoldWhatTheDataSourceSays) {
    const auto properties = cssProperties();
    const auto property = [&](std::string_view name) {
        const auto found = std::find_if(properties.begin(), properties.end(),
                                        [&](const CssProperty& p) { return p.name == name; });
        // A name missing from the table gives a default CssProperty, so end() is not dereferenced.
        return found == properties.end() ? CssProperty{} : *found;
    };
    // The keywords are one string separated by spaces. The spaces around the word make sure that
    // it is found whole and not as part of a longer one.
    EXPECT_NE(property("display").keywords.find(" inline-flex "), std::string_view::npos);
    EXPECT_NE(property("color").keywords.find(" rebeccapurple "), std::string_view::npos);
    EXPECT_NE(property("width").keywords.find("inherit"), std::string_view::npos);
    // A function's arguments are not the property's own keywords.
    EXPECT_EQ(property("margin").keywords, "auto inherit initial revert revert-layer unset");
    EXPECT_TRUE(property("width").lengths);
    EXPECT_FALSE(property("display").lengths);
    const auto colours = namedColours();
    const auto rebecca = std::find_if(colours.begin(), colours.end(), [](const NamedColour& c) {
        return c.name == "rebeccapurple";
    });
    // Must be an ASSERT, because the next line dereferences the iterator.
    ASSERT_NE(rebecca, colours.end());
    EXPECT_EQ(rebecca->rgb, 0x663399U);
    const auto units = cssUnits();
    EXPECT_NE(std::find(units.begin(), units.end(), "rem"), units.end());
}

} // namespace
} // namespace quillet
