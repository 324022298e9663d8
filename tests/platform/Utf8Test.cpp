/*
 * Checks the UTF-8 helpers for sequence length, decoding and in-place upper-casing, partly on
 * hand-written byte strings and partly by sweeping code points. The tables settle which bytes form
 * one character and what happens to bytes that form none. The sweeps hold the rule that makes
 * in-place work possible: a capital is used only if it takes as many bytes as its letter. The
 * comparison with the C library's table needs a C.UTF-8 locale and is skipped without one.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>
#include <string>
#include <utility>

namespace quillet {
namespace {

using namespace std::string_literals;

// The bytes UTF-8 takes for a code point: 0x7F gives 1, 0x80 gives 2, 0x800 gives 3 and 0x10000
// gives 4. Surrogates fall in the three-byte range, so the sweep over all code points needs no gap
// for them.
size_t encodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

TEST(Utf8, AWellFormedSequenceIsOneCharacterAndAnyOtherByteOneOfItsOwn) {
    const struct {
        std::string bytes;
        // The length in bytes of the first character only: "a\xc3\xa9" gives 1 for its a, and
        // empty text gives 0.
        int length;
    } cases[] = {
        {"", 0},
        {"a\xc3\xa9", 1},
        {"\r\n", 1},
        {"\0x"s, 1},
        {"\xc3\xa9t\xc3\xa9", 2}, // é
        {"\xe2\x82\xac", 3},      // €
        {"\xf0\x9f\x98\x80!", 4}, // an emoji
        {"\xe9t\xe9", 1},         // é in Latin-1
        {"\xe2\x82", 1},          // cut short
        {"\xe2\x82x", 1},         // broken off
        {"\x80\x80", 1},          // a continuation byte alone
        {"\xc0\xaf", 1},          // overlong "/"
        {"\xe0\x80\xaf", 1},      // overlong "/"
        {"\xed\xa0\x80", 1},      // a surrogate
        {"\xf4\x90\x80\x80", 1},  // past U+10FFFF
        {"\xf4\x8f\xbf\xbf", 4},  // U+10FFFF
        {"\xff\xfe", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8SequenceLength(c.bytes), c.length) << testing::PrintToString(c.bytes);
}

TEST(Utf8, DecodingGivesTheCodePointOrTheStrayByteAsNoLetter) {
    // 0xD0 carries the bits 0x10 and 0xB6 the bits 0x36, so the code is 0x10 * 0x40 + 0x36 =
    // 0x436.
    EXPECT_EQ(decodeUtf8("\xd0\xb6").code, 0x436u);
    EXPECT_EQ(decodeUtf8("\xf0\x9f\x98\x80").code, 0x1F600u);
    const Utf8Character stray = decodeUtf8("\xe9");
    EXPECT_EQ(stray.length, 1);
    // Were the stray byte decoded as 0xE9, it would pass for the letter é and be upper-cased. Its
    // code must be one that upperCaseLetter returns unchanged.
    EXPECT_NE(stray.code, 0xE9u);
    EXPECT_EQ(upperCaseLetter(stray.code), stray.code);
}

TEST(Utf8, UpperCaseKeepsEveryCharactersLengthAndIsStable) {
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        const char32_t upper = upperCaseLetter(code);
        const auto number = static_cast<unsigned>(code);
        // A capital of another length would move every byte after it. ASSERT ends the sweep at the
        // first failure instead of reporting up to a million of them.
        ASSERT_EQ(encodedLength(upper), encodedLength(code)) << std::hex << number;
        ASSERT_EQ(static_cast<unsigned>(upperCaseLetter(upper)), static_cast<unsigned>(upper))
            << std::hex << number;
    }
}

// The scripts covered agree with the C library's full Unicode table wherever the capital has
// the letter's length.
TEST(Utf8, UpperCaseAgreesWithTheUnicodeTableInTheScriptsCovered) {
    std::locale unicode;
    try {
        unicode = std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no C.UTF-8 locale";
    }
    const auto& table = std::use_facet<std::ctype<wchar_t>>(unicode);
    // Both ends of each range are included; {0xB5, 0xB5} is the micro sign alone.
    const std::pair<char32_t, char32_t> scripts[] = {
        {0x0, 0x7F}, {0xB5, 0xB5}, {0xC0, 0x17F}, {0x370, 0x52F}, {0x1E00, 0x1EFF}};
    for (const auto& [first, last] : scripts)
        for (char32_t code = first; code <= last; ++code) {
            const auto capital = static_cast<char32_t>(table.toupper(static_cast<wchar_t>(code)));
            const char32_t expected =
                encodedLength(capital) == encodedLength(code) ? capital : code;
            EXPECT_EQ(static_cast<unsigned>(upperCaseLetter(code)), static_cast<unsigned>(expected))
                << std::hex << static_cast<unsigned>(code);
        }
}

TEST(Utf8, UpperCasesLettersOfTheLatinGreekAndCyrillicScripts) {
    const struct {
        std::string bytes;
        std::string upper;
    } cases[] = {
        {"abc xyz 09 [~]", "ABC XYZ 09 [~]"},
        {"\xc3\xa4\xc3\xb6\xc3\xbc \xc3\xa0\xc3\xbe \xc3\xb7 \xc3\x9f \xc3\xbf",
         "\xc3\x84\xc3\x96\xc3\x9c \xc3\x80\xc3\x9e \xc3\xb7 \xc3\x9f \xc5\xb8"}, // äöü àþ ÷ ß ÿ
        {"\xc5\x82\xc3\xb3"
         "d\xc5\xba \xc4\x8d\xc5\x99",
         "\xc5\x81\xc3\x93"
         "D\xc5\xb9 \xc4\x8c\xc5\x98"},
        {"\xc4\xb1 \xc5\xbf", "\xc4\xb1 \xc5\xbf"}, // ı and ſ have capitals of another length
        {"\xcf\x83\xce\xbf\xcf\x86\xce\xaf\xce\xb1 \xcf\x82",
         "\xce\xa3\xce\x9f\xce\xa6\xce\x8a\xce\x91 \xce\xa3"}, // σοφία ς
        {"\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xd1\x91 \xd1\x97",
         "\xd0\x9f\xd0\xa0\xd0\x98\xd0\x92\xd0\x95\xd0\xa2 \xd0\x81 \xd0\x87"}, // привет ё ї
        {"\xe1\xba\xa1", "\xe1\xba\xa0"},                                       // ạ
        {"\xc2\xb5 \xce\xbc", "\xce\x9c \xce\x9c"}, // the micro sign and μ share the capital Μ
        {"\xe9t\xe9 \xc3", "\xe9T\xe9 \xc3"},       // stray bytes stay as they are
    };
    for (const auto& c : cases) {
        std::string bytes = c.bytes;
        upperCaseInPlace(bytes);
        EXPECT_EQ(bytes, c.upper) << c.bytes;
    }
}

TEST(Utf8, UpperCasesEveryAsciiByteAloneAndAmongOthers) {
    std::string ascii;
    std::string upperAscii;
    for (int byte = 0; byte < 0x80; ++byte) {
        ascii += static_cast<char>(byte);
        upperAscii += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte);
    }
    // Runs of eight ASCII bytes are upper-cased together, so every offset and neighbour counts.
    const struct {
        std::string prefix;
        std::string upperPrefix;
    } cases[] = {{"", ""}, {"x", "X"}, {"\xc3\xa9", "\xc3\x89"}, {"abc", "ABC"}};
    for (const auto& c : cases) {
        // The prefixes are 0 to 3 bytes long and the é between the runs adds two more, so letters
        // meet the groups of eight at different offsets. After "x" the first run starts at byte 1
        // and the second at 1 + 128 + 2 = 131.
        std::string bytes = c.prefix + ascii + "\xc3\xa9" + ascii;
        upperCaseInPlace(bytes);
        EXPECT_EQ(bytes, c.upperPrefix + upperAscii + "\xc3\x89" + upperAscii) << c.prefix;
    }
}

} // namespace
} // namespace quillet
