#pragma once

#include "shell/RecentMenu.h"

#include <QAction>

#include <array>

class QMenu;

namespace quillet {

// The mnuRecentFile items 0 to 5 at the end of a File menu: item 0 the separator, item k the
// k-th entry of the recent-files list.
using RecentFileItems = std::array<QAction*, 6>;

// Adds the six items to the menu, all hidden, with their placeholder captions.
RecentFileItems addRecentFileItems(QMenu* menu);

// Shows what the model holds. Each item keeps the path it stands for, byte for byte, as its data.
void showRecentMenu(const RecentFileItems& items, const RecentMenu& model);

} // namespace quillet
