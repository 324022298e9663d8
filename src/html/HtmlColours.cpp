#include "html/HtmlColours.h"

#include "platform/SettingsStore.h"

namespace quillet {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kKey = "HTMLColours";

} // namespace

bool htmlColoursOn(SettingsStore& settings) {
    return settings.get(kSection, kKey) != "0";
}

void saveHtmlColours(SettingsStore& settings, bool on) {
    settings.save(kSection, kKey, on ? "1" : "0");
}

} // namespace quillet
