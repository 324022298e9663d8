#pragma once

#include "platform/SettingsStore.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillet {

// Keeps the sections in memory, keys in the order of their creation.
class MemorySettingsStore : public SettingsStore {
public:
    std::string get(const std::string& section, const std::string& key) override;
    void save(const std::string& section, const std::string& key,
              const std::string& value) override;
    std::vector<std::pair<std::string, std::string>> list(const std::string& section) override;

    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
};

} // namespace quillet
