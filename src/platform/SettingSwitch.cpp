#include "platform/SettingSwitch.h"

#include "platform/SettingsStore.h"

namespace quillet {

bool switchedOn(SettingsStore& settings, const std::string& section, const std::string& key,
                bool byDefault) {
    const std::string value = settings.get(section, key);
    return value.empty() ? byDefault : value != "0";
}

void saveSwitch(SettingsStore& settings, const std::string& section, const std::string& key,
                bool on) {
    settings.save(section, key, on ? "1" : "0");
}

} // namespace quillet
