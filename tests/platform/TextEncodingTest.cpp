/*
 * Checks the path of text between bytes and UTF-16: detection picks UTF-8 or Windows-1252,
 * decodeText makes the characters, and encodeText gives the bytes back or refuses. No byte may be
 * lost on the way, so one that is malformed in UTF-8 travels as a lone surrogate and returns as
 * itself. The conversion for the printer keeps no such promise and puts a question mark for what
 * it cannot hold. Case changes work on the encoded bytes themselves.
 */
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillet {
namespace {

using namespace std::string_literals;

constexpr TextEncoding kBoth[] = {TextEncoding::Utf8, TextEncoding::Windows1252};

// One malformed sequence decides for the whole text: C0 AF spells the slash in two bytes instead
// of one, ED A0 80 spells a surrogate, and a C3 at the end lacks its second byte.
TEST(TextEncoding, ValidUtf8IsUtf8AndAnythingElseIsWindows1252) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"", TextEncoding::Utf8},
        {"plain ASCII, long enough for a few words\r\n\0"s, TextEncoding::Utf8},
        {"na\xc3\xafve caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", TextEncoding::Utf8},
        {"the na\xefve caf\xe9", TextEncoding::Windows1252},
        {"a long ASCII run before the one 8-bit byte at its end \x80", TextEncoding::Windows1252},
        {"cut short \xc3", TextEncoding::Windows1252},
        {"overlong \xc0\xaf", TextEncoding::Windows1252},
        {"surrogate \xed\xa0\x80", TextEncoding::Windows1252},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detectEncoding(c.bytes), c.encoding) << c.bytes;
        // The same bytes given in three blocks, cut anywhere, as a file is read.
        for (size_t first = 0; first <= c.bytes.size(); ++first) {
            // Both cuts may fall together or at either end, so blocks can be empty, and they may
            // split a character such as F0 9F 98 80 into three parts. The scan has to carry an
            // unfinished sequence over to the next block.
            for (size_t second = first; second <= c.bytes.size(); ++second) {
                EncodingScan scan;
                scan.add(std::string_view(c.bytes).substr(0, first));
                scan.add(std::string_view(c.bytes).substr(first, second - first));
                scan.add(std::string_view(c.bytes).substr(second));
                // Only here is it known that no more bytes follow, so a C3 still waiting for its
                // second byte now counts as malformed.
                EXPECT_EQ(scan.encoding(), c.encoding)
                    << c.bytes << " cut at " << first << ", " << second;
            }
        }
    }
}

TEST(TextEncoding, EveryByteComesBackUnchangedInBothEncodings) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    // The last sample has the shape of UTF-8 but spells U+D800 and U+110000, which UTF-8 does not
    // allow.
    const std::string samples[] = {everyByte, "na\xc3\xafve \xe2\x82\xac\xf0\x9f\x98\x80 \xe9\xc3",
                                   "\xed\xa0\x80\xf4\x90\x80\x80"};
    for (const TextEncoding encoding : kBoth) {
        for (const std::string& bytes : samples) {
            const std::u16string text = decodeText(bytes, encoding);
            EXPECT_EQ(encodeText(text, encoding), bytes) << encodingName(encoding);
        }
    }
}

TEST(TextEncoding, DecodesWindows1252AsItsCharacters) {
    EXPECT_EQ(decodeText("na\xefve caf\xe9", TextEncoding::Windows1252), u"na\u00efve caf\u00e9");
    // Byte 81 has no character in the code page; it becomes U+0081 so that it can be written back.
    EXPECT_EQ(decodeText("\x80\x8a\x9f\x81", TextEncoding::Windows1252),
              u"\u20ac\u0160\u0178\u0081");
    EXPECT_EQ(decodeText("na\xc3\xafve", TextEncoding::Utf8), u"na\u00efve");
    // A stray byte of UTF-8 text is a lone surrogate that names it.
    EXPECT_EQ(decodeText("a\xe9", TextEncoding::Utf8), u"a\xdce9");
}

TEST(TextEncoding, ACharacterTheEncodingCannotHoldIsReported) {
    EXPECT_EQ(encodeText(u"\u20ac \u00ff", TextEncoding::Windows1252), "\x80 \xff");
    EXPECT_FALSE(encodeText(u"\u03c9", TextEncoding::Windows1252));     // Greek omega
    EXPECT_FALSE(encodeText(u"\U0001F600", TextEncoding::Windows1252)); // an emoji
    EXPECT_EQ(encodeText(u"\U0001F600", TextEncoding::Utf8), "\xf0\x9f\x98\x80");
    // Lone surrogates other than escaped bytes have no bytes at all.
    EXPECT_FALSE(encodeText(u"\xdc41", TextEncoding::Utf8));
    EXPECT_FALSE(encodeText(u"\xd800", TextEncoding::Utf8));
    // U+DCE9 stands for the stray byte E9 in UTF-8 text only; Windows-1252 refuses it.
    EXPECT_FALSE(encodeText(u"\xdce9", TextEncoding::Windows1252));
}

TEST(TextEncoding, ConvertsBetweenTheEncodings) {
    EXPECT_EQ(convertText("na\xefve", TextEncoding::Windows1252, TextEncoding::Utf8),
              "na\xc3\xafve");
    EXPECT_EQ(
        convertText("na\xc3\xafve \xe2\x82\xac", TextEncoding::Utf8, TextEncoding::Windows1252),
        "na\xefve \x80");
    // CF 89 is a Greek omega. The conversion fails as a whole here, while windows1252FromUtf8
    // would put a question mark.
    EXPECT_FALSE(convertText("\xcf\x89", TextEncoding::Utf8, TextEncoding::Windows1252));
    EXPECT_EQ(convertText("\xe9", TextEncoding::Utf8, TextEncoding::Utf8), "\xe9");
}

TEST(TextEncoding, UpperCasesTheLettersOfEachEncodingInPlace) {
    const struct {
        TextEncoding encoding;
        std::string bytes;
        std::string upper;
    } cases[] = {
        {TextEncoding::Windows1252, "caf\xe9 na\xefve", "CAF\xc9 NA\xcfVE"},
        {TextEncoding::Windows1252, "\x9a\x9c\x9e\xff", "\x8a\x8c\x8e\x9f"}, // š œ ž ÿ
        // ß and µ have no capital in the set; ÷ is no letter.
        {TextEncoding::Windows1252, "\xdf\xb5\xf7", "\xdf\xb5\xf7"},
        {TextEncoding::Utf8, "caf\xc3\xa9 na\xc3\xafve", "CAF\xc3\x89 NA\xc3\x8fVE"},
        // The byte of another encoding is left alone in UTF-8 text.
        {TextEncoding::Utf8, "caf\xe9", "CAF\xe9"},
    };
    for (const auto& c : cases) {
        // Capitals lie at no fixed distance: in Windows-1252 E9 becomes C9, 20 hex lower, but 9A
        // becomes 8A, 10 lower, and FF becomes 9F, 60 lower.
        EXPECT_EQ(upperCased(c.bytes, c.encoding), c.upper) << c.bytes;
        EXPECT_EQ(upperCased(c.bytes, c.encoding).size(), c.bytes.size());
    }
}

TEST(TextEncoding, Utf8BecomesOneWindows1252BytePerCharacterForThePrinter) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"na\xc3\xafve caf\xc3\xa9", "na\xefve caf\xe9"},
        {"\xc2\xa0\xc3\xbf", "\xa0\xff"},
        {"\xe2\x82\xac 5", "\x80 5"},
        {"\xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x93 \xc5\x92\xc5\xb8",
         "\x93quoted\x94 \x96 \x8c\x9f"},
        // Not in the code page: Greek and an emoji.
        {"\xce\xa9", "?"},
        {"\xf0\x9f\x98\x80!", "?!"},
        // Bytes that start no well-formed sequence.
        {"caf\xe9", "caf?"},
        {"\xe2\x82", "??"},
    };
    // A whole character outside the code page gives one question mark, however many bytes it has,
    // but malformed input gives one for each byte: the cut-off E2 82 becomes two.
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(windows1252FromUtf8(utf8), expected) << utf8;
}

TEST(TextEncoding, LowerCasesWindows1252LettersAsTheReverseOfCapitals) {
    EXPECT_EQ(lowerCased("CAF\xc9 NA\xcfVE'S"), "caf\xe9 na\xefve's");
    EXPECT_EQ(lowerCased("\x8a\x8c\x8e\x9f"), "\x9a\x9c\x9e\xff"); // Š Œ Ž Ÿ
    // × is no letter, and ß has no capital to come from.
    EXPECT_EQ(lowerCased("\xd7\xdf\xb5"), "\xd7\xdf\xb5");
    // The counter is an int because a char cannot reach 256, and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<char>(code);
        const char upper = windows1252Upper(byte);
        // Only bytes that change are checked for the way back; those without a partner, such as
        // DF, map to themselves.
        if (upper != byte) {
            EXPECT_EQ(windows1252Lower(upper), byte) << code;
        }
        const char lower = windows1252Lower(byte);
        if (lower != byte) {
            EXPECT_EQ(windows1252Upper(lower), byte) << code;
        }
    }
}

} // namespace
} // namespace quillet
