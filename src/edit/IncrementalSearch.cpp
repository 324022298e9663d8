/*
 * Finds matches for a search that wraps round the text, and lists those in a range. All three
 * searches step through a MatchScan by way of nextFilled, so empty matches are never reported. The
 * two wrapping searches return a problem text when the pattern is invalid or the search gives up.
 */
#include "edit/IncrementalSearch.h"

#include "edit/MatchScan.h"

namespace quillet {

namespace {

// The next match that holds something, from the scan's place on.
MatchStatus nextFilled(MatchScan& scan) {
    // With "a*" on "bab", the empty match at 0 is skipped and the "a" at 1 returned. The loop
    // relies on next() moving on after an empty match.
    MatchStatus status;
    while ((status = scan.next()) == MatchStatus::Found && scan.group(0).length() == 0) {
    }
    return status;
}

IncrementalFind problemOf(const Pattern& pattern, MatchStatus status) {
    IncrementalFind found;
    if (!pattern.valid())
        found.problem = pattern.error();
    else if (status == MatchStatus::Failed)
        found.problem = pattern.failure();
    return found;
}

// The last match that starts before before, from the start of the text.
MatchStatus lastBefore(Pattern& pattern, const SearchSubject& subject, std::size_t before,
                       std::optional<TextRange>& last) {
    // With matches at 0, 3 and 6 and before 6, last ends as 3. Found means only that a later match
    // stopped the scan; whether there is a result shows in last.
    MatchScan scan(pattern, subject, 0);
    MatchStatus status;
    while ((status = nextFilled(scan)) == MatchStatus::Found) {
        const TextRange match = scan.group(0);
        if (match.start >= before)
            return MatchStatus::Found;
        last = match;
    }
    return status;
}

} // namespace

IncrementalFind findForwardWrapping(Pattern& pattern, const SearchSubject& subject,
                                    std::size_t from) {
    if (!pattern.valid())
        return problemOf(pattern, MatchStatus::Failed);
    for (const bool wrapped : {false, true}) {
        MatchScan scan(pattern, subject, wrapped ? 0 : from);
        const MatchStatus status = nextFilled(scan);
        if (status == MatchStatus::Failed)
            return problemOf(pattern, status);
        // With the same matches, from 4 gives 6, and from 7 gives 0 as wrapped. The second pass
        // refuses starts at or after from, which the first pass covered.
        if (status == MatchStatus::Found && (!wrapped || scan.group(0).start < from))
            return {scan.group(0), wrapped, {}};
    }
    return {};
}

IncrementalFind findBackwardWrapping(Pattern& pattern, const SearchSubject& subject,
                                     std::size_t before) {
    if (!pattern.valid())
        return problemOf(pattern, MatchStatus::Failed);
    std::optional<TextRange> last;
    MatchStatus status = lastBefore(pattern, subject, before, last);
    if (status == MatchStatus::Failed)
        return problemOf(pattern, status);
    if (last)
        return {last, false, {}};
    // One past the document's end lets every start qualify. The first pass found nothing before
    // the limit, so whatever turns up here is wrapped.
    status = lastBefore(pattern, subject, subject.toDocument(subject.utf8().size()) + 1, last);
    if (status == MatchStatus::Failed)
        return problemOf(pattern, status);
    return {last, last.has_value(), {}};
}

std::vector<TextRange> matchesBetween(Pattern& pattern, const SearchSubject& subject,
                                      std::size_t start, std::size_t end, std::size_t most) {
    std::vector<TextRange> matches;
    if (!pattern.valid())
        return matches;
    // A match counts by its start and may reach past end. If the search fails, the matches found
    // so far are returned without a sign of it.
    MatchScan scan(pattern, subject, start);
    while (matches.size() < most && nextFilled(scan) == MatchStatus::Found) {
        const TextRange match = scan.group(0);
        if (match.start >= end)
            break;
        matches.push_back(match);
    }
    return matches;
}

} // namespace quillet
