/*
 * Checks the names read from CSS text: classes and ids from selectors, custom properties from
 * declarations, and the targets of imports. The inputs mix real names with look-alikes in
 * comments, strings, numbers and colours, and end with text whose comments, strings or blocks do
 * not match up.
 */
#include "css/StyleSheetNames.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Names = std::set<std::string>;

TEST(StyleSheetNames, TakesClassesAndIdsFromSelectorsAlone) {
    // Rules nested in @media or in another rule count as well. The escaped colon in .wide\:md is
    // read as part of the name, while .5em and #abc are values.
    const StyleSheetNames names =
        namesDefinedIn("/* .commented { } */\n"
                       ".card, nav > .nav-item:hover, #header::before { color: #fff; }\n"
                       "a[href$=\".pdf\"], input[class~=wide] { content: \".not-a-class\" }\n"
                       "@media (min-width: 40.5em) { .wide\\:md { x: 1 } #main { y: 2 } }\n"
                       ".outer { .inner { z: 3 } &.both { } }\n"
                       ".é-mot { }\n"
                       "p { margin: .5em #abc; }\n");
    EXPECT_EQ(names.classes,
              (Names{"both", "card", "inner", "nav-item", "outer", "wide:md", "é-mot"}));
    EXPECT_EQ(names.ids, (Names{"header", "main"}));
}

TEST(StyleSheetNames, TakesCustomPropertiesFromDeclarations) {
    // var() uses a property without defining it, so --unused is not listed.
    const StyleSheetNames names =
        namesDefinedIn(":root { --accent: #a00; --gap:4px } p { color: var(--unused) }");
    EXPECT_EQ(names.customProperties, (Names{"--accent", "--gap"}));
    // With true the text is read as bare declarations, as in a style attribute, with no braces
    // round them.
    EXPECT_EQ(namesDefinedIn("--inline: 1; color: red", true).customProperties, Names{"--inline"});
}

TEST(StyleSheetNames, ListsImportsInEachOfTheirForms) {
    // The imports keep their order in the text, and the last one counts without its semicolon.
    const StyleSheetNames names = namesDefinedIn(
        "@import url(base.css);\n@import \"type.css\" screen;\n@IMPORT url( 'a b.css' );\n"
        "/* @import 'commented.css'; */ @import 'last.css'");
    EXPECT_EQ(names.imports,
              (std::vector<std::string>{"base.css", "type.css", "a b.css", "last.css"}));
    // Browsers pass over an @import after a rule or inside a block.
    EXPECT_EQ(namesDefinedIn("p { x: 1 } @import url(late.css);").imports,
              std::vector<std::string>{});
    EXPECT_EQ(namesDefinedIn("@media print { @import 'in-block.css'; }").imports,
              std::vector<std::string>{});
}

TEST(StyleSheetNames, UnclosedCommentsStringsAndBlocksEndTheNames) {
    EXPECT_EQ(namesDefinedIn(".a { } /* .b { }").classes, Names{"a"});
    // The string runs from "x to the next quote and swallows the braces and .b between them.
    EXPECT_EQ(namesDefinedIn(".a { content: \"x } .b { \" } .c { }").classes, (Names{"a", "c"}));
    // Depth alone must not stop the reading or exhaust the stack, and surplus closing braces below
    // must leave it at the top level.
    EXPECT_EQ(namesDefinedIn(std::string(10000, '{') + ".deep { }").classes, Names{"deep"});
    EXPECT_EQ(namesDefinedIn(std::string(10000, '}') + ".after { }").classes, Names{"after"});
}

} // namespace
} // namespace quillet
