#pragma once

namespace quillet {

class SettingsStore;

// Whether the windows of HTML documents colour their markup: on until the user turns it off.
bool htmlColoursOn(SettingsStore& settings);
void saveHtmlColours(SettingsStore& settings, bool on);

} // namespace quillet
