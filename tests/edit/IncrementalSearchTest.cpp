/*
 * Checks searching from a place in the text, forward and backward, going round the ends when
 * nothing lies ahead, and listing the matches that start within a range. Places and ranges are
 * byte offsets, with the end just past the match. A case compares the match and whether the search
 * went round; a pattern that fails is told from a plain miss by the problem text, which is empty
 * unless something went wrong.
 */
#include "edit/IncrementalSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillet {
namespace {

// Members are built in the order they are declared, so text has to stand before subject, which is
// made from it.
struct Searched {
    std::string text;
    SearchSubject subject;
    Pattern pattern;

    Searched(std::string bytes, const SearchOptions& options,
             TextEncoding encoding = TextEncoding::Utf8)
        : text(std::move(bytes)), subject(text, encoding), pattern(options) {}
};

// Wraps the range in an optional, so that a table can hold it beside nullopt.
std::optional<TextRange> at(std::size_t start, std::size_t end) {
    return TextRange{start, end};
}

TEST(IncrementalSearch, ForwardFindsFromThePlaceAndWrapsToTheStart) {
    const struct {
        const char* what;
        const char* text;
        // In order: the pattern, whether case must match, one left false here, and whether the
        // pattern is an expression.
        SearchOptions options;
        std::size_t from;
        std::optional<TextRange> match;
        // Stays false when nothing is found, even though the search has looked round the end.
        bool wrapped;
    } cases[] = {
        {"a match at the place", "abc abc", {"abc"}, 0, at(0, 3), false},
        {"the next one", "abc abc", {"ABC"}, 1, at(4, 7), false},
        {"round the end", "abc abc", {"abc"}, 5, at(0, 3), true},
        {"case matched", "Abc abc", {"abc", true}, 0, at(4, 7), false},
        {"case matched, round the end", "abc Abc", {"abc", true}, 1, at(0, 3), true},
        {"none", "abc", {"x"}, 0, std::nullopt, false},
        {"an expression", "a1 b22", {"[0-9]+", false, false, true}, 2, at(4, 6), false},
        {"matches of nothing are passed over",
         "ab",
         {"x*", false, false, true},
         0,
         std::nullopt,
         false},
        {"a match before the place is found only round the end", "ab", {"a"}, 1, at(0, 1), true},
    };
    // From 5 in "abc abc" the second match has already begun at 4, so the search goes round and
    // gives 0 to 3. In "ab" the pattern x* matches only nothing, which is reported as no match.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Searched searched(c.text, c.options);
        const IncrementalFind found =
            findForwardWrapping(searched.pattern, searched.subject, c.from);
        EXPECT_EQ(found.match, c.match);
        EXPECT_EQ(found.wrapped, c.wrapped);
        EXPECT_EQ(found.problem, "");
    }
}

TEST(IncrementalSearch, BackwardFindsTheLastBeforeThePlaceAndWrapsToTheEnd) {
    const struct {
        const char* what;
        // From 8 the match starting at 8 itself does not count and the one at 4 is given; from 0
        // nothing lies before, so the last one is.
        std::size_t before;
        std::optional<TextRange> match;
        bool wrapped;
    } cases[] = {
        {"the one before", 8, at(4, 7), false},
        {"the first", 4, at(0, 3), false},
        {"round the start", 0, at(8, 11), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Searched searched("abc abc abc", {"abc"});
        const IncrementalFind found =
            findBackwardWrapping(searched.pattern, searched.subject, c.before);
        EXPECT_EQ(found.match, c.match);
        EXPECT_EQ(found.wrapped, c.wrapped);
    }
}

TEST(IncrementalSearch, ProblemsAreNamedAndFindNothing) {
    // The open bracket is never closed, so the expression cannot be compiled.
    Searched broken("abc", {"a(", false, false, true});
    const IncrementalFind forward = findForwardWrapping(broken.pattern, broken.subject, 0);
    EXPECT_FALSE(forward.match);
    EXPECT_NE(forward.problem, "");
    EXPECT_NE(findBackwardWrapping(broken.pattern, broken.subject, 3).problem, "");
    // The list has no place for a problem and is simply empty.
    EXPECT_TRUE(matchesBetween(broken.pattern, broken.subject, 0, 3, 10).empty());

    // The nested repeats can split the run of letters in countless ways, and the final "b" defeats
    // each of them. The search must give up and say so instead of running on.
    Searched runaway(std::string(50000, 'a') + "b", {"(a+)+$", false, false, true});
    const IncrementalFind slow = findForwardWrapping(runaway.pattern, runaway.subject, 0);
    EXPECT_FALSE(slow.match);
    EXPECT_NE(slow.problem, "");
}

TEST(IncrementalSearch, HighlightsAreTheMatchesStartingInTheRange) {
    Searched searched("ab ab ab ab ab", {"ab"});
    // The matches start at 0, 3, 6, 9 and 12. The one at 9 counts for the range 2 to 10 although
    // it ends at 11, because its start decides.
    EXPECT_EQ(matchesBetween(searched.pattern, searched.subject, 2, 10, 100),
              (std::vector<TextRange>{{3, 5}, {6, 8}, {9, 11}}));
    // The last argument is a limit, so the list stops after two of the five.
    EXPECT_EQ(matchesBetween(searched.pattern, searched.subject, 0, 14, 2),
              (std::vector<TextRange>{{0, 2}, {3, 5}}));
}

TEST(IncrementalSearch, EightBitTextIsSearchedInItsOwnOffsets) {
    // "été été" in Windows-1252: each letter one byte.
    Searched searched("\xe9t\xe9 \xc9T\xc9", {"ÉTÉ"}, TextEncoding::Windows1252);
    // Each letter is one byte here, so the second word is at 4; in UTF-8 it would be at 6. The
    // pattern, given in UTF-8 capitals, must match across both encoding and case.
    EXPECT_EQ(findForwardWrapping(searched.pattern, searched.subject, 1).match, at(4, 7));
}

} // namespace
} // namespace quillet
