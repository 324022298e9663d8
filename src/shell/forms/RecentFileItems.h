#pragma once

#include <QAction>

#include <array>
#include <string>
#include <vector>

namespace quillet {

// The mnuRecentFile items 0 to 5 at the end of a File menu: item 0 the separator, item k the
// k-th entry of the recent-files list.
using RecentFileItems = std::array<QAction*, 6>;

// Adds the six items to the menu, all hidden, with their placeholder captions.
RecentFileItems addRecentFileItems(QMenu* menu);

// The path item k stands for, byte for byte (its placeholder until an entry was shown).
std::string recentItemCaption(const QAction* item);

// Captions of items 1 to 5.
std::vector<std::string> recentItemCaptions(const RecentFileItems& items);

// Shows the separator and one item per entry. Items are never hidden again, and items past the
// entries keep their captions.
void showRecentEntries(const RecentFileItems& items, const std::vector<std::string>& entries);

} // namespace quillet
