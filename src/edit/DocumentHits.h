#pragma once

#include "edit/Pattern.h"
#include "platform/TextEncoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A match in a document, with the line that holds its start for a list of hits.
struct LineHit {
    // The match, in bytes of the document.
    long start;
    long length;
    // Counted from 1; a line ends at CR LF, LF or a lone CR.
    long line;
    // The line around the match, cut to a bounded length on character boundaries, and where the
    // match lies in it (cut at the excerpt's end when it reaches beyond).
    std::string excerpt;
    std::size_t hitOffset;
    std::size_t hitLength;
};

// The longest part of a line a hit shows, in bytes.
inline constexpr std::size_t kLongestExcerpt = 240;

// Every match of the pattern in the text, from its start. Returns Failed, with the hits found so
// far, when the search needs too much work; the pattern's failure() says so.
MatchStatus FindHits(Pattern& pattern, std::string_view text, TextEncoding encoding,
                     std::vector<LineHit>& hits);

} // namespace quillet
