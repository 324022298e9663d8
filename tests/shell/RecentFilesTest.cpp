/*
 * Checks the list of recent files, held in the settings store under numbered keys with the newest
 * first. Adding a path moves the entries down and writes entry 1, while the menus show the
 * section's values in the order the store lists them, not by key number. The in-memory store lets
 * the tests plant gaps and foreign keys and look at the raw result.
 */
#include "shell/RecentFiles.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries stored(testing::MemorySettingsStore& store) {
    return store.list(kRecentFilesSection);
}

TEST(RecentFiles, AddingMovesEveryEntryDownAndDropsTheFifth) {
    testing::MemorySettingsStore store;
    for (const char* path : {"A", "B", "C", "D", "E"})
        AddRecentFile(store, path);
    EXPECT_EQ(stored(store), (Entries{{"RecentFile1", "E"},
                                      {"RecentFile2", "D"},
                                      {"RecentFile3", "C"},
                                      {"RecentFile4", "B"},
                                      {"RecentFile5", "A"}}));
    // E to B move to entries 2 to 5, and A, which stood in entry 5, is overwritten.
    AddRecentFile(store, "F");
    EXPECT_EQ(recentMenuEntries(store), (std::vector<std::string>{"F", "E", "D", "C", "B"}));
}

TEST(RecentFiles, AnEmptyEntryIsNeverCopiedDown) {
    testing::MemorySettingsStore store;
    store.save(kRecentFilesSection, "RecentFile1", "a");
    store.save(kRecentFilesSection, "RecentFile3", "c");
    // The result is that of a shift from the bottom up: c goes from 3 to 4, then a from 1 to 2.
    // From the top down, a would be copied on into every later entry.
    AddRecentFile(store, "x");
    // The gap at entry 2 swallows nothing: entry 3 keeps its value beside its copy in entry 4.
    EXPECT_EQ(store.get(kRecentFilesSection, "RecentFile1"), "x");
    EXPECT_EQ(store.get(kRecentFilesSection, "RecentFile2"), "a");
    EXPECT_EQ(store.get(kRecentFilesSection, "RecentFile3"), "c");
    EXPECT_EQ(store.get(kRecentFilesSection, "RecentFile4"), "c");
    EXPECT_EQ(store.get(kRecentFilesSection, "RecentFile5"), "");
}

TEST(RecentFiles, TheMenusShowAtMostFiveValuesOnlyOnceTheFirstEntryIsSet) {
    testing::MemorySettingsStore store;
    EXPECT_TRUE(recentMenuEntries(store).empty());
    store.save(kRecentFilesSection, "Other", "written by someone else");
    store.save(kRecentFilesSection, "RecentFile2", "b");
    // Two values are stored, but without entry 1 the menus stay empty.
    EXPECT_TRUE(recentMenuEntries(store).empty());
    store.save(kRecentFilesSection, "RecentFile1", "a");
    // The order is that in which the keys were first saved, so the foreign value leads and b
    // stands before a.
    EXPECT_EQ(recentMenuEntries(store),
              (std::vector<std::string>{"written by someone else", "b", "a"}));
    // Six more entries make nine values. The cut at five follows the store's order, so the foreign
    // value takes up a place and 4 is the last one shown.
    for (int entry = 3; entry <= 8; ++entry)
        store.save(kRecentFilesSection, recentFileKey(entry), std::to_string(entry));
    EXPECT_EQ(recentMenuEntries(store),
              (std::vector<std::string>{"written by someone else", "b", "a", "3", "4"}));
}

TEST(RecentFiles, OnlyTheFirstFourItemsCountAndLetterCaseMatters) {
    // A menu can show five items, but the fifth is left out of the search, so its path counts as
    // absent.
    const std::vector<std::string> items = {"/d/one", "/d/two", "/d/three", "/d/four", "/d/five"};
    EXPECT_TRUE(IsInRecentMenu(items, "/d/one"));
    EXPECT_TRUE(IsInRecentMenu(items, "/d/four"));
    EXPECT_FALSE(IsInRecentMenu(items, "/d/five"));
    EXPECT_FALSE(IsInRecentMenu(items, "/D/ONE"));
    // With fewer than four items the search must stop at the end of the list.
    EXPECT_FALSE(IsInRecentMenu({"RecentFile1", "RecentFile2"}, "/d/one"));
}

} // namespace
} // namespace quillet
