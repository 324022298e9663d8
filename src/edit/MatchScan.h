#pragma once

#include "edit/Pattern.h"
#include "edit/SearchSubject.h"

namespace quillet {

// The matches of a pattern in a document's text from left to right, in document offsets. After
// a match of the empty string the next one is looked for a character (or a CR LF) further on, so
// a scan always ends.
class MatchScan {
public:
    MatchScan(Pattern& pattern, const SearchSubject& subject, std::size_t fromDocument = 0);

    MatchStatus next();
    // A group of the last match found, in document offsets.
    TextRange group(int index) const;

private:
    Pattern& pattern_;
    const SearchSubject& subject_;
    std::size_t at_;
    bool ended_ = false;
};

} // namespace quillet
