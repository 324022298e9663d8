#pragma once

#include <string>

namespace quillet {

class SettingsStore;

// An on/off choice of the user's, kept in the settings store as "1" or "0"; byDefault when the
// store has no value for it.
bool switchedOn(SettingsStore& settings, const std::string& section, const std::string& key,
                bool byDefault);
void saveSwitch(SettingsStore& settings, const std::string& section, const std::string& key,
                bool on);

} // namespace quillet
