#pragma once

#include <string_view>
#include <vector>

namespace quillet {

// The number of edits that turn one text into another, where an edit inserts, deletes or
// replaces one character or swaps two neighbouring ones (a swapped pair is not edited again).
// Only distances up to a limit are worked out, which keeps the work to a band of the table
// around its diagonal; the object keeps its table rows from one call to the next.
class EditDistance {
public:
    // The distance when it is at most limit, otherwise limit + 1.
    int within(std::string_view from, std::string_view to, int limit);

private:
    std::vector<int> rows_;
};

} // namespace quillet
