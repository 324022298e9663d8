/*
 * Keeps the recent files as numbered values in the settings store. AddRecentFile does not look for
 * duplicates itself; IsInRecentMenu answers that from the menu's captions.
 */
#include "shell/RecentFiles.h"

#include <algorithm>

namespace quillet {

std::string recentFileKey(int entry) {
    return "RecentFile" + std::to_string(entry);
}

bool IsInRecentMenu(const std::vector<std::string>& itemCaptions, const std::string& path) {
    // With fewer than four captions the search ends at the last one instead of running past it.
    const auto compared = itemCaptions.begin() +
                          std::min<std::ptrdiff_t>(kRecentFileEntries - 1, itemCaptions.size());
    return std::find(itemCaptions.begin(), compared, path) != compared;
}

void AddRecentFile(SettingsStore& store, const std::string& path) {
    // Goes from old to new, 4 to 5 first and 1 to 2 last; the other way round, entry 1 would be
    // copied over all the others.
    for (int entry = kRecentFileEntries - 1; entry >= 1; --entry) {
        const std::string value = store.get(kRecentFilesSection, recentFileKey(entry));
        if (!value.empty())
            store.save(kRecentFilesSection, recentFileKey(entry + 1), value);
    }
    store.save(kRecentFilesSection, recentFileKey(1), path);
}

std::vector<std::string> recentMenuEntries(SettingsStore& store) {
    std::vector<std::string> entries;
    if (store.get(kRecentFilesSection, recentFileKey(1)).empty())
        return entries;
    for (const auto& [key, value] : store.list(kRecentFilesSection)) {
        if (entries.size() == static_cast<size_t>(kRecentFileEntries))
            break;
        entries.push_back(value);
    }
    return entries;
}

} // namespace quillet
