/*
 * Runs a pattern over a whole document and turns each match into a row for a list of hits. A
 * MatchScan gives the matches while a LineCounter is advanced to each one's start, and the excerpt
 * is cut from the same text around it. Offsets are bytes of the document throughout, not of the
 * UTF-8 form that is searched.
 */
#include "edit/DocumentHits.h"

#include "edit/MatchScan.h"
#include "edit/TextLines.h"

#include <algorithm>

namespace quillet {

namespace {

bool lineBreak(char byte) {
    return byte == '\r' || byte == '\n';
}

// Moves an offset back to the start of the character it is in.
std::size_t characterStart(std::string_view text, std::size_t offset, TextEncoding encoding) {
    // Three steps back are enough, as a UTF-8 character has at most three continuation bytes; the
    // bound also ends the walk in a run of stray ones.
    if (encoding == TextEncoding::Utf8)
        for (int back = 0; back < 3 && offset > 0 && offset < text.size() &&
                           (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80;
             ++back)
            --offset;
    return offset;
}

LineHit hitIn(std::string_view text, TextEncoding encoding, TextRange match,
              const LineCounter& lines) {
    const std::size_t lineStart = lines.lineStart();
    const auto breakAt =
        std::find_if(text.begin() + static_cast<long>(match.start), text.end(), lineBreak);
    const auto lineEnd = static_cast<std::size_t>(breakAt - text.begin());
    // A long line shows a stretch before the hit and as much after it as the excerpt holds.
    const std::size_t from = characterStart(
        text, std::max(lineStart, match.start - std::min(match.start, kLongestExcerpt / 4)),
        encoding);
    // In a long line that starts at 0, a match at 1000 shows bytes 940 to 1180.
    const std::size_t to =
        characterStart(text, std::min(lineEnd, from + kLongestExcerpt), encoding);
    // A match from 1000 to 1300 in that excerpt gets offset 60 and length 180; one that begins at
    // the line break gets length 0.
    LineHit hit{static_cast<long>(match.start),
                static_cast<long>(match.length()),
                lines.line(),
                std::string(text.substr(from, to - from)),
                match.start - from,
                std::min(match.end, to) - std::min(match.start, to)};
    return hit;
}

} // namespace

MatchStatus FindHits(Pattern& pattern, std::string_view text, TextEncoding encoding,
                     std::vector<LineHit>& hits) {
    const SearchSubject subject(text, encoding);
    MatchScan scan(pattern, subject);
    LineCounter lines(text);
    MatchStatus status;
    while ((status = scan.next()) == MatchStatus::Found) {
        const TextRange match = scan.group(0);
        lines.advanceTo(match.start);
        hits.push_back(hitIn(text, encoding, match, lines));
    }
    // A complete scan ends in NotFound even when hits were added.
    return status;
}

} // namespace quillet
