/*
 * Reads and writes one on/off setting under a fixed section and key, passing true as the value to
 * read when none is stored.
 */
#include "html/HtmlColours.h"

#include "platform/SettingSwitch.h"

namespace quillet {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kKey = "HTMLColours";

} // namespace

bool htmlColoursOn(SettingsStore& settings) {
    return switchedOn(settings, kSection, kKey, true);
}

void saveHtmlColours(SettingsStore& settings, bool on) {
    saveSwitch(settings, kSection, kKey, on);
}

} // namespace quillet
