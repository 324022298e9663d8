/*
 * Replaces the placeholder captions with entries as they come.
 */
#include "shell/RecentMenu.h"

#include <algorithm>

namespace quillet {

RecentMenu::RecentMenu() {
    for (int k = 1; k <= kRecentFileEntries; ++k)
        captions_[k - 1] = recentFileKey(k);
}

void RecentMenu::show(const std::vector<std::string>& entries) {
    const int count = std::min(static_cast<int>(entries.size()), kRecentFileEntries);
    std::copy_n(entries.begin(), count, captions_.begin());
    // Three entries followed by one leave three items shown, the last two with their old captions.
    shownItems_ = std::max(shownItems_, count);
}

} // namespace quillet
