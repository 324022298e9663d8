/*
 * Reads the recent-file items back through shownCaptions, which lists the captions of shown items
 * 1 to kRecentFileEntries; item 0 carries no path and is checked on its own.
 */
#include "shell/RecentMenu.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Paths = std::vector<std::string>;

Paths shownCaptions(const RecentMenu& menu) {
    Paths shown;
    for (int k = 1; k <= kRecentFileEntries; ++k)
        if (menu.isShown(k))
            shown.push_back(menu.caption(k));
    return shown;
}

TEST(RecentMenu, StartsHiddenWithItsPlaceholders) {
    const RecentMenu menu;
    EXPECT_FALSE(menu.isShown(0));
    EXPECT_TRUE(shownCaptions(menu).empty());
    EXPECT_EQ(menu.captions(),
              (Paths{"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4", "RecentFile5"}));
}

TEST(RecentMenu, ItemsAreNeverHiddenAgainAndItemsPastTheEntriesKeepTheirCaptions) {
    RecentMenu menu;
    menu.show({"c", "b", "a"});
    EXPECT_TRUE(menu.isShown(0));
    EXPECT_EQ(shownCaptions(menu), (Paths{"c", "b", "a"}));

    // One path overwrites item 1 alone, so "b" and "a" stay shown from the call before.
    menu.show({"d"});
    EXPECT_EQ(shownCaptions(menu), (Paths{"d", "b", "a"}));
    EXPECT_EQ(menu.caption(4), "RecentFile4");

    // With five items for six paths, "6" has nowhere to go.
    menu.show({"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(shownCaptions(menu), (Paths{"1", "2", "3", "4", "5"}));
}

} // namespace
} // namespace quillet
