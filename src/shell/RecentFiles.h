#pragma once

#include "platform/SettingsStore.h"

#include <string>
#include <vector>

namespace quillet {

// The recent-files list: "RecentFile1" (newest) to "RecentFile5" (oldest) in the section
// "Recent Files" of the settings store, each value a path exactly as it was given.
inline constexpr const char* kRecentFilesSection = "Recent Files";
inline constexpr int kRecentFileEntries = 5;

// "RecentFile" followed by the entry number.
std::string recentFileKey(int entry);

// True when one of the first four items of the frame's list (itemCaptions[0] being item 1)
// is the path, letter case counting. The fifth item is left out: adding it again moves it up.
bool IsInRecentMenu(const std::vector<std::string>& itemCaptions, const std::string& path);

// Moves every entry one place down, dropping the fifth and never copying an empty one, and
// puts path first.
void AddRecentFile(SettingsStore& store, const std::string& path);

// What the menus show, items 1 on: nothing while "RecentFile1" is empty, else the values of the
// section in the store's order, at most as many as the menus have items.
std::vector<std::string> recentMenuEntries(SettingsStore& store);

} // namespace quillet
