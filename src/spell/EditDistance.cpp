/*
 * Fills the edit distance table row by row, keeping three rows and only the columns within limit
 * of the diagonal. Values above the limit are all stored as limit + 1, and the work stops as soon
 * as a row shows that the limit cannot be met.
 */
#include "spell/EditDistance.h"

#include <algorithm>
#include <cstdlib>

namespace quillet {

int EditDistance::within(std::string_view from, std::string_view to, int limit) {
    const int beyond = limit + 1;
    const int n = static_cast<int>(from.size());
    const int m = static_cast<int>(to.size());
    // Each edit changes the length by at most one.
    if (std::abs(n - m) > limit)
        return beyond;

    // Three rows of the table: two back (for swaps), the previous one and the current one.
    const auto width = static_cast<size_t>(m) + 2;
    rows_.assign(3 * width, beyond);
    int* before = rows_.data();
    int* previous = before + width;
    int* current = previous + width;
    for (int j = 0; j <= std::min(m, limit); ++j)
        previous[j] = j;

    for (int i = 1; i <= n; ++i) {
        const int low = std::max(1, i - limit);
        const int high = std::min(m, i + limit);
        current[low - 1] = low == 1 && i <= limit ? i : beyond;
        int rowLeast = current[low - 1];
        const char f = from[static_cast<size_t>(i - 1)];
        for (int j = low; j <= high; ++j) {
            const char t = to[static_cast<size_t>(j - 1)];
            int d =
                std::min({previous[j - 1] + (f == t ? 0 : 1), previous[j] + 1, current[j - 1] + 1});
            // For "ab" to "ba" the last cell takes before[0] + 1 = 1, where replacing both
            // characters would cost 2.
            if (i > 1 && j > 1 && f == to[static_cast<size_t>(j - 2)] &&
                from[static_cast<size_t>(i - 2)] == t)
                d = std::min(d, before[j - 2] + 1);
            current[j] = std::min(d, beyond);
            rowLeast = std::min(rowLeast, current[j]);
        }
        // The next row reads one cell past this row's band.
        current[high + 1] = beyond;
        // Stopping is right even though a swap skips a row: a cell of limit - 1 or less in the row
        // above would have given at most limit here.
        if (rowLeast > limit)
            return beyond;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[m], beyond);
}

} // namespace quillet
