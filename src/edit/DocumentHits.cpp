#include "edit/DocumentHits.h"

#include "edit/MatchScan.h"

#include <algorithm>

namespace quillet {

namespace {

bool lineBreak(char byte) {
    return byte == '\r' || byte == '\n';
}

// Counts the lines of a text read forwards, to the offsets asked for in increasing order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    void advanceTo(std::size_t offset) {
        for (; at_ < offset; ++at_) {
            const char byte = text_[at_];
            if (byte == '\n' ||
                (byte == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] != '\n'))) {
                ++line_;
                lineStart_ = at_ + 1;
            }
        }
    }
    long line() const { return line_; }
    std::size_t lineStart() const { return lineStart_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    long line_ = 1;
    std::size_t lineStart_ = 0;
};

// Moves an offset back to the start of the character it is in.
std::size_t characterStart(std::string_view text, std::size_t offset, TextEncoding encoding) {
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
    const std::size_t to =
        characterStart(text, std::min(lineEnd, from + kLongestExcerpt), encoding);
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
    return status;
}

} // namespace quillet
