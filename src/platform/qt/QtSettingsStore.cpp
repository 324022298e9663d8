/*
 * Keeps settings as strings in an INI file of the current user, grouped by section. Reading,
 * saving and listing all go through inSection, which opens the store anew, so the object itself
 * holds nothing.
 */
#include "platform/qt/QtServices.h"

#include "platform/qt/QtText.h"

#include <QSettings>

namespace quillet {

namespace {

// Runs action on the settings group of section in the user's INI store of "Quillet".
template <typename Action> auto inSection(const std::string& section, Action action) {
    // Its destructor writes pending changes out as the call ends.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillet"),
                       QStringLiteral("Quillet"));
    settings.beginGroup(qs(section));
    return action(settings);
}

} // namespace

std::string QtSettingsStore::get(const std::string& section, const std::string& key) {
    // An absent key reads as an empty string, so callers cannot tell it from an empty value.
    return inSection(
        section, [&](QSettings& settings) { return bytes(settings.value(qs(key)).toString()); });
}

void QtSettingsStore::save(const std::string& section, const std::string& key,
                           const std::string& value) {
    inSection(section, [&](QSettings& settings) { settings.setValue(qs(key), qs(value)); });
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::list(const std::string& section) {
    return inSection(section, [](QSettings& settings) {
        std::vector<std::pair<std::string, std::string>> pairs;
        // Keys in subgroups, those with a slash in their name, are left out.
        for (const QString& key : settings.childKeys())
            pairs.emplace_back(bytes(key), bytes(settings.value(key).toString()));
        return pairs;
    });
}

} // namespace quillet
