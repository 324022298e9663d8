/*
 * Checks both directions of HTML character references. Characters go out under a name where HTML
 * has one and as a decimal number otherwise, and references in a text are read back into
 * characters. The encoding of the text decides a good deal: it says how bytes become characters,
 * and which characters can stay as they are. Input that can't be read as a reference is left
 * alone, not treated as an error.
 */
#include "html/CharacterReferences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet {
namespace {

// The exact count catches a dropped or doubled entry that a few lookups would miss. Names are
// stored without the ampersand and the semicolon.
TEST(CharacterReferences, HtmlsNamedReferencesAreAllThereWithTheirCharacters) {
    const auto& list = namedReferences();
    EXPECT_EQ(list.size(), 2125u);
    const auto find = [&](const std::string& name) {
        return std::find_if(list.begin(), list.end(),
                            [&](const NamedReference& r) { return r.name == name; });
    };
    ASSERT_NE(find("eacute"), list.end());
    EXPECT_EQ(find("eacute")->characters, U"\u00E9");
    // One name can stand for two code points, so the characters are a string and not a single
    // char32_t.
    EXPECT_EQ(find("NotEqualTilde")->characters, U"\u2242\u0338");
    EXPECT_EQ(find("fopf")->characters, U"\U0001D557");
}

// Several names can share one character, as nbsp and NonBreakingSpace do, so the choice among them
// is fixed here. Without a name the decimal value is used: 0x4E2D gives 20013.
TEST(CharacterReferences, ACharacterGetsItsPlainestNameOrItsNumber) {
    const struct {
        char32_t character;
        const char* reference;
    } cases[] = {{0xE9, "&eacute;"},   {0xA0, "&nbsp;"},      {0xA9, "&copy;"},
                 {0x26, "&amp;"},      {0x2014, "&mdash;"},   {0x20AC, "&euro;"},
                 {0x4E2D, "&#20013;"}, {0x1F600, "&#128512;"}};
    for (const auto& [character, reference] : cases)
        EXPECT_EQ(characterReference(character), reference);
}

// Markup stays as it is because its characters are ASCII. A byte that is not valid in the
// encoding, such as FF in UTF-8, is passed through unchanged.
TEST(CharacterReferences, ConversionTouchesOnlyCharactersBeyondAscii) {
    EXPECT_EQ(withCharacterReferences("caf\xC3\xA9 <b>\xE4\xB8\xAD</b>", TextEncoding::Utf8),
              "caf&eacute; <b>&#20013;</b>");
    EXPECT_EQ(withCharacterReferences("caf\xE9 \x80", TextEncoding::Windows1252),
              "caf&eacute; &euro;");
    EXPECT_EQ(withCharacterReferences("stray \xFF byte", TextEncoding::Utf8), "stray \xFF byte");
    EXPECT_EQ(withCharacterReferences("", TextEncoding::Utf8), "");
}

TEST(CharacterReferences, OnlyWhatTheEncodingCannotHoldBecomesAReference) {
    EXPECT_EQ(encodeWithReferences(u"\u00E9\u4E2D\u20AC", TextEncoding::Windows1252),
              "\xE9&#20013;\x80");
    // The character is a surrogate pair in UTF-16 and must give one reference, not one for each
    // half.
    EXPECT_EQ(encodeWithReferences(u"a\U0001F600", TextEncoding::Windows1252), "a&#128512;");
    EXPECT_EQ(encodeWithReferences(u"\u03B1", TextEncoding::Windows1252), "&alpha;");
    EXPECT_EQ(encodeWithReferences(u"\u03B1", TextEncoding::Utf8), "\xCE\xB1");
}

// The length counts from the ampersand through the semicolon, so the "s" after "&eacute;" is left
// out and the length is 8. Number 150 is read as the Windows-1252 byte 0x96, an en dash. Zero, a
// surrogate and a number too large for any character all give U+FFFD.
TEST(CharacterReferences, AReferenceIsReadAsTheCharactersItStandsFor) {
    const struct {
        const char* text;
        size_t length;
        std::u32string characters;
    } cases[] = {
        {"&eacute;s", 8, U"\u00E9"},
        {"&Eacute;", 8, U"\u00C9"},
        {"&#233;", 6, U"\u00E9"},
        {"&#xE9;", 6, U"\u00E9"},
        {"&#XE9;", 6, U"\u00E9"},
        {"&#x4E2D;", 8, U"\u4E2D"},
        {"&fjlig;", 7, U"fj"},
        {"&#150;", 6, U"\u2013"},
        {"&#0;", 4, U"\uFFFD"},
        {"&#xD800;", 8, U"\uFFFD"},
        {"&#99999999999;", 14, U"\uFFFD"},
        {"&#x1F600;", 9, U"\U0001F600"},
    };
    for (const auto& c : cases) {
        const auto reference = readCharacterReference(c.text);
        ASSERT_TRUE(reference) << c.text;
        EXPECT_EQ(reference->length, c.length) << c.text;
        EXPECT_EQ(reference->characters, c.characters) << c.text;
    }
    // The semicolon is required, letter case counts in names, and a number needs at least one
    // digit and nothing but digits.
    for (const char* none : {"&eacute", "&eacute x", "&EAcute;", "&unknown;", "&;", "&#;", "&#x;",
                             "& amp;", "&#12a;", "amp;", ""})
        EXPECT_FALSE(readCharacterReference(none)) << none;
}

TEST(CharacterReferences, DecodingPutsTheCharactersInTheEncoding) {
    EXPECT_EQ(decodeCharacterReferences("Caf&eacute; &amp; &#x4E2D; AT&T &x", TextEncoding::Utf8),
              "Caf\xC3\xA9 & \xE4\xB8\xAD AT&T &x");
    EXPECT_EQ(decodeCharacterReferences("Caf&eacute; &euro;&lt;", TextEncoding::Windows1252),
              "Caf\xE9 \x80<");
    // One character that the encoding can't hold refuses the whole text, so no half-converted
    // result comes back.
    EXPECT_EQ(decodeCharacterReferences("a&#x4E2D;", TextEncoding::Windows1252), std::nullopt);
}

TEST(CharacterReferences, TheQuestionKeepsTheRefusalAndAsks) {
    EXPECT_EQ(referenceQuestion(TextEncoding::Windows1252),
              cannotHoldMessage(TextEncoding::Windows1252) +
                  " Insert it as an HTML character reference?");
}

} // namespace
} // namespace quillet
