#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace quillet {

class SettingsStore;

// Which keys the menus answer to: the program's own, as designed, or those of other desktop
// editors (Ctrl+A selects all, Ctrl+W closes, Ctrl+Shift+S saves as).
enum class KeyScheme { Designed, Desktop };

// The keys of a menu item, by its name, in each scheme, as portable key texts ("Ctrl+Shift+S");
// "" for none. Items that are not in the table keep the keys of their declaration in both.
struct SchemeKeys {
    const char* item;
    const char* designed;
    const char* desktop;
    // A second key of the desktop scheme that the menu does not show.
    const char* desktopAlso = "";
};

std::span<const SchemeKeys> keySchemeTable();
// The row of the item, or null when its keys are the same in both schemes.
const SchemeKeys* schemeKeysOf(std::string_view item);
// The item's keys in the scheme, the one the menu shows first; none when the row gives none.
std::vector<std::string_view> keysIn(const SchemeKeys& row, KeyScheme scheme);

// The scheme kept in the settings; the designed one when none, or an unknown one, is kept.
KeyScheme storedKeyScheme(SettingsStore& settings);
void saveKeyScheme(SettingsStore& settings, KeyScheme scheme);

} // namespace quillet
