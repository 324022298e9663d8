/*
 * Reads and saves one on/off setting, with the section and key shared so that both functions reach
 * the same entry.
 */
#include "spell/SpellTextOnly.h"

#include "platform/SettingSwitch.h"

namespace quillet {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kKey = "SpellTextOnly";

} // namespace

bool spellTextOnlyOn(SettingsStore& settings) {
    return switchedOn(settings, kSection, kKey, false);
}

void saveSpellTextOnly(SettingsStore& settings, bool on) {
    saveSwitch(settings, kSection, kKey, on);
}

} // namespace quillet
