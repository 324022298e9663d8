/*
 * Turns the user's choice into a concrete colour scheme and keeps that choice in the settings as
 * one of three words.
 */
#include "shell/SchemeChoice.h"

#include "platform/SettingsStore.h"

#include <string>

namespace quillet {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kKey = "ColourScheme";

} // namespace

ColourScheme schemeFor(SchemeChoice choice, bool desktopIsDark) {
    switch (choice) {
    case SchemeChoice::Light:
        return ColourScheme::Light;
    case SchemeChoice::Dark:
        return ColourScheme::Dark;
    case SchemeChoice::FollowDesktop:
        // Leaves the switch, so that the desktop's palette decides below.
        break;
    }
    return desktopIsDark ? ColourScheme::Dark : ColourScheme::Light;
}

SchemeChoice storedSchemeChoice(SettingsStore& settings) {
    const std::string value = settings.get(kSection, kKey);
    if (value == "Light")
        return SchemeChoice::Light;
    if (value == "Dark")
        return SchemeChoice::Dark;
    // "Desktop" has no test of its own: it ends here like any other word, and so does "dark",
    // since letter case counts.
    return SchemeChoice::FollowDesktop;
}

void saveSchemeChoice(SettingsStore& settings, SchemeChoice choice) {
    // "Light" and "Dark" must stay the words that storedSchemeChoice compares with.
    const char* value = choice == SchemeChoice::Light  ? "Light"
                        : choice == SchemeChoice::Dark ? "Dark"
                                                       : "Desktop";
    settings.save(kSection, kKey, value);
}

} // namespace quillet
