/*
 * Holds the menu items whose keys differ between the designed and the desktop scheme, and reads
 * and writes the setting that picks the scheme. schemeKeysOf finds an item's row, and keysIn takes
 * from that row the keys of one scheme. An empty string in the table means no key.
 */
#include "shell/KeyScheme.h"

#include "platform/SettingsStore.h"

#include <algorithm>

namespace quillet {

namespace {

// Keys the designed scheme leaves free (Ctrl+F, Ctrl+/, Ctrl+=) are declared with their items
// and work in both schemes.
constexpr SchemeKeys kSchemeKeys[] = {
    {"mnuFClose", "Ctrl+E", "Ctrl+W"},
    {"mnuFSaveAs", "Ctrl+A", "Ctrl+Shift+S"},
    {"mnuERedo", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+Y"},
    {"mnuESelectAll", "", "Ctrl+A"},
    {"mnuSFind", "F2", ""},
};

constexpr const char* kSection = "Options";
constexpr const char* kKey = "Keyboard";
constexpr const char* kDesktopValue = "Desktop";
constexpr const char* kDesignedValue = "Quillet";

} // namespace

std::span<const SchemeKeys> keySchemeTable() {
    return kSchemeKeys;
}

const SchemeKeys* schemeKeysOf(std::string_view item) {
    const auto* row = std::find_if(std::begin(kSchemeKeys), std::end(kSchemeKeys),
                                   [item](const SchemeKeys& keys) { return keys.item == item; });
    // Null tells the caller that the item has no row in the table.
    return row == std::end(kSchemeKeys) ? nullptr : row;
}

// The main key comes first: for mnuERedo the desktop scheme gives Ctrl+Shift+Z, then Ctrl+Y. The
// list can be empty, as for mnuSFind in that scheme.
std::vector<std::string_view> keysIn(const SchemeKeys& row, KeyScheme scheme) {
    std::vector<std::string_view> keys;
    const bool designed = scheme == KeyScheme::Designed;
    for (const std::string_view key : {std::string_view(designed ? row.designed : row.desktop),
                                       std::string_view(designed ? "" : row.desktopAlso)})
        if (!key.empty())
            keys.push_back(key);
    return keys;
}

KeyScheme storedKeyScheme(SettingsStore& settings) {
    // Any value but the exact "Desktop" means the designed scheme, so an unknown word in the
    // settings does no harm.
    return settings.get(kSection, kKey) == kDesktopValue ? KeyScheme::Desktop : KeyScheme::Designed;
}

void saveKeyScheme(SettingsStore& settings, KeyScheme scheme) {
    settings.save(kSection, kKey, scheme == KeyScheme::Desktop ? kDesktopValue : kDesignedValue);
}

} // namespace quillet
