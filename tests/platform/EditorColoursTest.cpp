/*
 * Guards the editor's colour tables: dark colours must be readable and distinct, and light ones
 * must keep exact values. The dark tests compare contrast ratios with kReadableContrast, so a dark
 * colour may change as long as it stays legible, while a changed light colour fails at once. The
 * role tests walk kRoles, so a role is covered once it is listed there.
 */
#include "platform/EditorColours.h"
#include "support/RgbPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quillet {
namespace {

// Gives failure messages the channels as "red,green,blue".
std::string describe(Rgb colour) {
    return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue);
}

// Uses EXPECT rather than ASSERT, so one unreadable pair does not hide the others in the same
// loop.
void expectReadable(Rgb text, Rgb background) {
    EXPECT_GE(contrastRatio(text, background), kReadableContrast)
        << describe(text) << " on " << describe(background);
}

constexpr MarkupRole kRoles[] = {
    MarkupRole::Tag,      MarkupRole::Attribute, MarkupRole::Value,
    MarkupRole::Comment,  MarkupRole::Reference, MarkupRole::Number,
    MarkupRole::Selector, MarkupRole::Keyword,   MarkupRole::Emphasis,
};
// When kMarkupRoleCount grows, this stops the build until the list above has grown as well.
static_assert(std::size(kRoles) == kMarkupRoleCount);

// Every coloured style of every lexer takes the colour of its role, so the text of each stands
// on the page, and on the caret's line, when every role's does.
TEST(EditorColours, EveryMarkupColourIsReadableOnTheDarkPageAndTheDarkCaretLine) {
    // Each role is tried on two backgrounds, since the caret's line is painted in a colour of its
    // own behind the same text.
    const EditorSurfaces& surfaces = editorSurfaces();
    for (const MarkupRole role : kRoles) {
        SCOPED_TRACE("role " + std::to_string(static_cast<int>(role)));
        expectReadable(roleColour(role).dark, surfaces.paper.dark);
        expectReadable(roleColour(role).dark, surfaces.caretLine.dark);
    }
}

TEST(EditorColours, TheDarkSchemesTextMarginsSelectionAndCallTipsAreReadable) {
    const EditorSurfaces& s = editorSurfaces();
    const std::pair<const char*, std::pair<Rgb, Rgb>> pairs[] = {
        {"text", {s.text.dark, s.paper.dark}},
        {"text on the caret line", {s.text.dark, s.caretLine.dark}},
        {"selection", {s.selectedText.dark, s.selection.dark}},
        {"margin", {s.marginText.dark, s.margin.dark}},
        {"call tip", {s.callTipText.dark, s.callTip.dark}},
    };
    for (const auto& [name, colours] : pairs) {
        SCOPED_TRACE(name);
        expectReadable(colours.first, colours.second);
    }
    // Ties the tables to the palette test: each scheme's own page and text must be recognised as
    // the scheme they belong to.
    EXPECT_TRUE(isDarkPalette(s.paper.dark, s.text.dark));
    EXPECT_FALSE(isDarkPalette(s.paper.light, s.text.light));
}

// The light column is the designed look: these are the colours the editor has always shown.
TEST(EditorColours, TheLightSchemeKeepsTheDesignedColours) {
    // These rows are written out by hand and do not come from kRoles, so a new role needs its own
    // row here.
    const std::pair<MarkupRole, Rgb> designed[] = {
        {MarkupRole::Tag, {0, 0, 128}},         {MarkupRole::Attribute, {128, 0, 0}},
        {MarkupRole::Value, {0, 100, 0}},       {MarkupRole::Comment, {128, 128, 128}},
        {MarkupRole::Reference, {128, 0, 128}}, {MarkupRole::Number, {160, 80, 0}},
        {MarkupRole::Selector, {0, 110, 130}},  {MarkupRole::Keyword, {0, 70, 170}},
        {MarkupRole::Emphasis, {190, 0, 0}},
    };
    for (const auto& [role, colour] : designed)
        EXPECT_EQ(roleColour(role).light, colour) << "role " << static_cast<int>(role);

    const EditorSurfaces& s = editorSurfaces();
    EXPECT_EQ(s.text.light, (Rgb{0, 0, 0}));
    EXPECT_EQ(s.paper.light, (Rgb{255, 255, 255}));
    EXPECT_EQ(s.marginText.light, (Rgb{0, 0, 0}));
    EXPECT_EQ(s.margin.light, (Rgb{224, 224, 224}));
    EXPECT_EQ(s.caret.light, (Rgb{0, 0, 0}));
    EXPECT_EQ(s.caretLine.light, (Rgb{255, 255, 0}));
    EXPECT_EQ(s.callTipText.light, (Rgb{128, 128, 128}));
    EXPECT_EQ(s.callTip.light, (Rgb{255, 255, 255}));
}

// The dark colours of the roles stay apart, so the markup reads as it does on the light page.
TEST(EditorColours, NoTwoRolesShareADarkColour) {
    // Compares exact values only, so two colours one step apart in a single channel count as
    // different.
    for (const MarkupRole a : kRoles)
        for (const MarkupRole b : kRoles)
            if (a != b) {
                EXPECT_FALSE(roleColour(a).dark == roleColour(b).dark)
                    << static_cast<int>(a) << " " << static_cast<int>(b);
            }
}

TEST(EditorColours, APaletteIsDarkWhenItsPageIsDarkerThanItsText) {
    // The decision is relative: the same grey page of 128 is light under black text and dark under
    // white. Equal colours count as light, because the page has to be strictly darker.
    const struct {
        Rgb paper;
        Rgb text;
        bool dark;
    } cases[] = {
        {{255, 255, 255}, {0, 0, 0}, false}, {{42, 42, 42}, {255, 255, 255}, true},
        {{128, 128, 128}, {0, 0, 0}, false}, {{128, 128, 128}, {255, 255, 255}, true},
        {{0, 0, 0}, {0, 0, 0}, false},
    };
    for (const auto& [paper, text, dark] : cases)
        EXPECT_EQ(isDarkPalette(paper, text), dark) << describe(paper) << " / " << describe(text);
}

} // namespace
} // namespace quillet
