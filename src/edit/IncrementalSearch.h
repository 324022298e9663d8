#pragma once

#include "edit/Pattern.h"
#include "edit/SearchSubject.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

// What a find-as-you-type step found: a match, whether the search went round the end (or the
// start) of the text to reach it, or why it could not look (an expression that does not compile,
// a search that needs too much work). A match of nothing is never one.
struct IncrementalFind {
    std::optional<TextRange> match;
    bool wrapped = false;
    std::string problem;
};

// The first match that starts at from or later, else the first from the text's start.
IncrementalFind findForwardWrapping(Pattern& pattern, const SearchSubject& subject,
                                    std::size_t from);
// The last match that starts before before, else the last of the text.
IncrementalFind findBackwardWrapping(Pattern& pattern, const SearchSubject& subject,
                                     std::size_t before);
// The matches that start in [start, end), to be highlighted; at most most of them.
std::vector<TextRange> matchesBetween(Pattern& pattern, const SearchSubject& subject,
                                      std::size_t start, std::size_t end, std::size_t most);

} // namespace quillet
