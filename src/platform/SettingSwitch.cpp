/*
 * Keeps an on/off choice as text, where any non-empty value but "0" is on.
 */
#include "platform/SettingSwitch.h"

#include "platform/SettingsStore.h"

#include <string>

namespace quillet {

bool switchedOn(SettingsStore& settings, const SettingSwitch& choice) {
    // An empty stored value counts as absent.
    const std::string value = settings.get(choice.section, choice.key);
    return value.empty() ? choice.byDefault : value != "0";
}

void saveSwitch(SettingsStore& settings, const SettingSwitch& choice, bool on) {
    settings.save(choice.section, choice.key, on ? "1" : "0");
}

} // namespace quillet
