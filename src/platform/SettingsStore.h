#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillet {

// The per-user settings store of the application "Quillet".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // "" when the key is absent.
    virtual std::string get(const std::string& section, const std::string& key) = 0;
    virtual void save(const std::string& section, const std::string& key,
                      const std::string& value) = 0;
    // Every key of the section with its value, in the store's order.
    virtual std::vector<std::pair<std::string, std::string>> list(const std::string& section) = 0;
    // What the user is told when the store's file is there but cannot be read, the settings being
    // kept for this run only; "" when they are kept in the file.
    virtual std::string refusal() { return {}; }
};

} // namespace quillet
