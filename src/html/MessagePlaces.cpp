/*
 * Turns the line and column of each message into a byte position and a length to mark.
 * placeMessages cuts the text into lines, clamps the line numbers, then visits the messages in
 * text order with one cursor that moves only forward within a line. From the byte it reaches,
 * spanLength chooses how much to mark. The vector keeps its own order, since only an index list is
 * sorted.
 */
#include "html/MessagePlaces.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace quillet {

namespace {

// The longest tag a spot takes in; a longer one is marked by its "<" alone.
constexpr std::size_t kLongestTag = 256;
// Counts the "&" too, but not a ";" that follows.
constexpr std::size_t kLongestEntity = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Line {
    long start;
    long end; // before the line end
};

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    long start = 0;
    const long size = static_cast<long>(text.size());
    for (long at = 0; at < size; ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.push_back({start, at});
        // CR LF is one line end: "a\r\nb" gives the lines {0, 1} and {3, 4}.
        if (text[at] == '\r' && at + 1 < size && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    // Added even when nothing follows the last line end, so an empty text still has one line and
    // the clamp in placeMessages has a valid upper bound.
    lines.push_back({start, size});
    return lines;
}

long characterLength(std::string_view rest, TextEncoding encoding) {
    // The floor of 1 makes the walks over the text move on at bytes that form no sequence.
    return encoding == TextEncoding::Utf8 ? std::max(utf8SequenceLength(rest), 1) : 1;
}

bool isWordByte(char c) {
    // std::isalnum is undefined for negative values, which bytes from 0x80 up have where char is
    // signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// How many bytes from the start of rest (the spot up to its line's end) to mark.
long spanLength(std::string_view rest, TextEncoding encoding) {
    if (rest.empty())
        return 0;
    if (rest.front() == '<') {
        // rest stops at the line's end, so a tag that goes on into the next line is marked by its
        // "<" too. "<b>" finds the ">" at 2 and marks 3 bytes.
        const auto close = rest.substr(0, kLongestTag).find('>');
        return close == std::string_view::npos ? 1 : static_cast<long>(close + 1);
    }
    if (rest.front() == '&') {
        // Starts after the "&", so "&amp;" stops at 4 and takes in the ";" for 5, while a lone "&"
        // marks 1.
        std::size_t end = 1;
        while (end < rest.size() && end < kLongestEntity &&
               (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '#'))
            ++end;
        if (end < rest.size() && rest[end] == ';')
            ++end;
        return static_cast<long>(end);
    }
    if (isWordByte(rest.front())) {
        std::size_t end = 1;
        while (end < rest.size() && isWordByte(rest[end]))
            ++end;
        return static_cast<long>(end);
    }
    return characterLength(rest, encoding);
}

} // namespace

void placeMessages(std::vector<PageMessage>& messages, std::string_view text,
                   TextEncoding encoding) {
    const std::vector<Line> lines = linesOf(text);
    const long lastLine = static_cast<long>(lines.size());
    for (PageMessage& message : messages)
        message.line = std::clamp(message.line, 1L, lastLine);
    // In the order of the text, each line is walked once however many messages it has.
    std::vector<std::size_t> order(messages.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Messages on the same spot keep the order they came in.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(messages[a].line, messages[a].column) <
               std::pair(messages[b].line, messages[b].column);
    });
    long line = 0, column = 0, position = 0;
    for (const std::size_t index : order) {
        PageMessage& message = messages[index];
        const Line& extent = lines[static_cast<std::size_t>(message.line - 1)];
        if (message.line != line) {
            line = message.line;
            column = 1;
            position = extent.start;
            if (line == 1)
                position += uncountedPrefix(text, encoding);
        }
        // Goes on from where the previous message of the line stopped, which is why the order must
        // be sorted. In UTF-8, column 3 of "aé<b>" is byte 3, as "é" takes two.
        while (column < message.column && position < extent.end) {
            position +=
                characterLength(text.substr(static_cast<std::size_t>(position),
                                            static_cast<std::size_t>(extent.end - position)),
                                encoding);
            ++column;
        }
        // Written back because the walk may stop early: column 9 on a line of three characters
        // becomes 4, and a column below 1 becomes 1.
        message.column = column;
        message.position = position;
        message.length = spanLength(text.substr(static_cast<std::size_t>(position),
                                                static_cast<std::size_t>(extent.end - position)),
                                    encoding);
    }
}

long countCharacters(std::string_view bytes, TextEncoding encoding) {
    if (encoding != TextEncoding::Utf8)
        return static_cast<long>(bytes.size());
    long count = 0;
    for (std::size_t at = 0; at < bytes.size(); ++count)
        at += static_cast<unsigned char>(bytes[at]) < 0x80
                  ? 1
                  : static_cast<std::size_t>(characterLength(bytes.substr(at), encoding));
    return count;
}

long uncountedPrefix(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 && text.starts_with(kByteOrderMark)
               ? static_cast<long>(kByteOrderMark.size())
               : 0;
}

} // namespace quillet
