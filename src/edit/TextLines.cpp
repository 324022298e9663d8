/*
 * Counts and finds lines in raw document bytes, tells which line ends a text uses, and checks a
 * typed line number. lineCount and lineOfOffset both run a LineCounter from the start of the text,
 * so they agree on what a line is. Their cost grows with the distance read, which is why a caller
 * with many rising offsets should keep one LineCounter.
 */
#include "edit/TextLines.h"

#include <algorithm>
#include <charconv>

namespace quillet {

namespace {

// The offset just past the line end that starts at or after from, or npos when none follows.
size_t nextLineStart(std::string_view text, size_t from) {
    const size_t end = text.find_first_of("\r\n", from);
    if (end == std::string_view::npos)
        return end;
    // compare clips the two characters at the end of the text, so a CR in last place is a line end
    // of one byte.
    return text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

long lineCount(std::string_view text) {
    // An empty text has one line, and a\n has two, the second being empty.
    return lineOfOffset(text, static_cast<long>(text.size()));
}

void LineCounter::advanceTo(std::size_t offset) {
    for (; at_ < offset && at_ < text_.size(); ++at_) {
        const char byte = text_[at_];
        if (byte == '\n' || (byte == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] != '\n'))) {
            ++line_;
            lineStart_ = at_ + 1;
        }
    }
}

long lineOfOffset(std::string_view text, long offset) {
    LineCounter lines(text);
    lines.advanceTo(static_cast<std::size_t>(std::max(offset, 0L)));
    return lines.line();
}

long lineStartOffset(std::string_view text, long line) {
    size_t start = 0;
    // A line of 1 or less skips the loop and gives offset 0.
    for (long current = 1; current < line; ++current) {
        const size_t next = nextLineStart(text, start);
        if (next == std::string_view::npos)
            break;
        start = next;
    }
    return static_cast<long>(start);
}

LineEnds lineEndsOf(std::string_view text) {
    bool crLf = false, lf = false, cr = false;
    for (size_t at = text.find_first_of("\r\n"); at != std::string_view::npos;
         at = text.find_first_of("\r\n", at + 1)) {
        if (text[at] == '\n') {
            lf = true;
        } else if (at + 1 < text.size() && text[at + 1] == '\n') {
            crLf = true;
            // Steps over the LF of the pair, which would otherwise be counted as a lone LF and
            // make the text Mixed.
            ++at;
        } else {
            cr = true;
        }
    }
    const int kinds = crLf + lf + cr;
    if (kinds > 1)
        return LineEnds::Mixed;
    return lf ? LineEnds::Lf : cr ? LineEnds::Cr : LineEnds::CrLf;
}

const char* lineEndsName(LineEnds ends) {
    switch (ends) {
    case LineEnds::CrLf:
        return "CR LF";
    case LineEnds::Lf:
        return "LF";
    case LineEnds::Cr:
        return "CR";
    case LineEnds::Mixed:
        break;
    }
    return "Mixed";
}

LineRequest readLineNumber(std::string_view typed, long lastLine) {
    while (!typed.empty() && isSpace(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back()))
        typed.remove_suffix(1);
    const std::string range = "from 1 to " + std::to_string(lastLine);
    if (typed.empty())
        return {0, "Type a line number " + range + "."};
    const std::string shown(typed);
    long line = 0;
    const char* end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, line);
    // A number too large for long still has all its digits consumed, so stop equals end and it is
    // reported below as a line that does not exist. 12a stops early and is no number; -5 parses
    // and fails the range test.
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range))
        return {0, "\"" + shown + "\" is not a line number. Type a number " + range + "."};
    if (error == std::errc::result_out_of_range || line < 1 || line > lastLine)
        return {0, "There is no line " + shown + " in this document: its lines run " + range + "."};
    return {line, {}};
}

} // namespace quillet
