#pragma once

#include "edit/SearchOptions.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quillet {

// A byte range of the text searched; an unset group is {npos, npos}.
struct TextRange {
    std::size_t start;
    std::size_t end;

    std::size_t length() const { return end - start; }
    bool operator==(const TextRange&) const = default;
};

enum class MatchStatus { Found, NotFound, Failed };

// The search options compiled by PCRE2 for UTF-8 text: a plain text matches as typed, an
// expression in PCRE2's syntax; lines end at CR, LF or CR LF, ^ and $ match at every line, and
// letter case is folded by Unicode's rules unless it is to match. The work of one match is
// bounded, so catastrophic backtracking ends in a failure instead of holding the program; so is
// the work of all the matches of a run, which may each stay under that bound and still add up to
// minutes: every scan of a text adds to the run's allowance in proportion to the text's length.
class Pattern {
public:
    explicit Pattern(const SearchOptions& options);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // False when the expression does not compile; error() then names the fault and where it is.
    bool valid() const { return engine_ != nullptr; }
    const std::string& error() const { return error_; }
    // The expression's capturing groups, group 0 (the whole match) not counted.
    int groupCount() const { return groups_; }

    // Looks for the first match that starts at from or later (anchored: exactly at from), in
    // UTF-8 text that may hold stray bytes. After Found, group() gives the ranges; after Failed,
    // failure() says why the search stopped.
    MatchStatus find(std::string_view subject, std::size_t from, bool anchored = false);
    // Lets the run do the work that a scan of so many more bytes may take.
    void allowWorkOn(std::size_t bytes);
    TextRange group(int index) const;
    const std::string& failure() const { return failure_; }

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
    int groups_ = 0;
    std::string error_;
    std::string failure_;
};

} // namespace quillet
