/*
 * Tests how a line and a column counted in characters become a byte position and a length in the
 * page's text. placeMessages changes the messages in place, so a test fills in the line and
 * column, calls it and reads the same objects back. countCharacters and uncountedPrefix are also
 * tested on their own.
 */
#include "html/MessagePlaces.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

struct PlaceCase {
    const char* name;
    std::string text;
    TextEncoding encoding;
    long line, column;             // as tidy gives them
    long placedLine, placedColumn; // as the message shows them
    std::string marked;            // the bytes its spot takes in
};

class MessagePlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MessagePlaces, PutTheSpotOnTheCharactersTidyCounts) {
    const PlaceCase& c = GetParam();
    std::vector<PageMessage> messages(1);
    messages[0].line = c.line;
    messages[0].column = c.column;
    placeMessages(messages, c.text, c.encoding);
    const PageMessage& placed = messages[0];
    EXPECT_EQ(placed.line, c.placedLine);
    EXPECT_EQ(placed.column, c.placedColumn);
    EXPECT_EQ(
        c.text.substr(static_cast<size_t>(placed.position), static_cast<size_t>(placed.length)),
        c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    PageCheck, MessagePlaces,
    ::testing::Values(
        PlaceCase{"TabCountsOne", "a\r\n\t\t<IMG SRC=x>z", TextEncoding::Utf8, 2, 3, 2, 3,
                  "<IMG SRC=x>"},
        PlaceCase{"AccentedLetterCountsOne", "caf\xC3\xA9 &nbsp x", TextEncoding::Utf8, 1, 6, 1, 6,
                  "&nbsp"},
        PlaceCase{"EightBitLetterCountsOne", "caf\xE9 &amp; x", TextEncoding::Windows1252, 1, 6, 1,
                  6, "&amp;"},
        PlaceCase{"ByteOrderMarkIsNotACharacter", "\xEF\xBB\xBFword", TextEncoding::Utf8, 1, 1, 1,
                  1, "word"},
        PlaceCase{"LineEndsOfEachKind", "a\rb\nc\r\nd<B>", TextEncoding::Utf8, 4, 2, 4, 2, "<B>"},
        PlaceCase{"ColumnPastTheLineEndStopsThere", "<P>\r\nnext", TextEncoding::Utf8, 1, 40, 1, 4,
                  ""},
        PlaceCase{"LinePastTheLastIsTheLast", "one\r\ntwo", TextEncoding::Utf8, 9, 1, 2, 1, "two"},
        PlaceCase{"LineZeroIsTheFirst", "<HTML>", TextEncoding::Utf8, 0, 0, 1, 1, "<HTML>"},
        PlaceCase{"UnclosedTagMarksItsBracket", "<A HREF=\"x", TextEncoding::Utf8, 1, 1, 1, 1, "<"},
        PlaceCase{"OtherCharacterIsMarkedWhole", "x \xE2\x82\xAC y", TextEncoding::Utf8, 1, 3, 1, 3,
                  "\xE2\x82\xAC"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(MessagePlaces, CountCharactersAsTheColumnsDo) {
    const struct {
        const char* bytes;
        TextEncoding encoding;
        long characters;
    } cases[] = {
        {"", TextEncoding::Utf8, 0},
        {"caf\xC3\xA9\t\xE2\x82\xAC", TextEncoding::Utf8, 6},
        {"\xF0\x9F\x98\x80x", TextEncoding::Utf8, 2},
        // A byte that starts no well-formed sequence is a character of its own.
        {"a\x80\xC3z\xE2\x82", TextEncoding::Utf8, 6},
        {"caf\xE9\x80", TextEncoding::Windows1252, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(countCharacters(c.bytes, c.encoding), c.characters);
    }
    // The byte order mark is left out of the count only when it is whole and read as UTF-8; in
    // Windows-1252 the same three bytes are ordinary characters.
    EXPECT_EQ(uncountedPrefix("\xEF\xBB\xBFx", TextEncoding::Utf8), 3);
    EXPECT_EQ(uncountedPrefix("\xEF\xBB\xBFx", TextEncoding::Windows1252), 0);
    EXPECT_EQ(uncountedPrefix("\xEF\xBB", TextEncoding::Utf8), 0);
}

TEST(MessagePlaces, PlaceManyMessagesOnOneLongLine) {
    std::string text;
    for (int k = 0; k < 20000; ++k)
        text += "<B>\xC3\xA9";
    std::vector<PageMessage> messages;
    // The messages go in from the end of the line to its start, so placing them must not depend on
    // their coming in text order.
    for (long k = 19999; k >= 0; --k) {
        PageMessage message;
        // One repeat is 4 characters but 5 bytes, so repeat k starts at column 4k + 1 and byte 5k:
        // the last one, k = 19999, at column 79997 and byte 99995.
        message.column = 4 * k + 1;
        messages.push_back(message);
    }
    placeMessages(messages, text, TextEncoding::Utf8);
    for (size_t k = 0; k < messages.size(); ++k) {
        // Index 0 holds the last repeat, hence 19999 - k; the messages must also keep their order
        // in the vector.
        const long expected = static_cast<long>(19999 - k) * 5;
        ASSERT_EQ(messages[k].position, expected) << k;
        ASSERT_EQ(messages[k].length, 3);
    }
}

} // namespace
} // namespace quillet
