#include "platform/Windows1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

TEST(Windows1252, EachCharacterBecomesItsByte) {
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
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(windows1252FromUtf8(utf8), expected) << utf8;
}

} // namespace
} // namespace quillet
