/*
 * Finds settings by a linear search of the section's pairs, so a key saved again keeps its place.
 */
#include "platform/MemorySettingsStore.h"

namespace quillet {

std::string MemorySettingsStore::get(const std::string& section, const std::string& key) {
    // Indexing adds an unknown section, empty, so even a lookup changes the public map.
    for (const auto& [k, v] : sections[section])
        if (k == key)
            return v;
    return "";
}

void MemorySettingsStore::save(const std::string& section, const std::string& key,
                               const std::string& value) {
    auto& pairs = sections[section];
    for (auto& [k, v] : pairs)
        if (k == key) {
            v = value;
            return;
        }
    pairs.emplace_back(key, value);
}

std::vector<std::pair<std::string, std::string>>
MemorySettingsStore::list(const std::string& section) {
    return sections[section];
}

} // namespace quillet
