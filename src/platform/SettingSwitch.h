#pragma once

namespace quillet {

class SettingsStore;

// An on/off choice of the user's, kept in the settings store as "1" or "0".
struct SettingSwitch {
    const char* section;
    const char* key;
    // What the choice is while the store has no value for it.
    bool byDefault;
};

bool switchedOn(SettingsStore& settings, const SettingSwitch& choice);
void saveSwitch(SettingsStore& settings, const SettingSwitch& choice, bool on);

} // namespace quillet
