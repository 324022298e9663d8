#pragma once

namespace quillet {

class SettingsStore;

// Whether the Spell Checker checks only the text of a web page (Tools, Spell Check Text Only):
// off until the user turns it on.
bool spellTextOnlyOn(SettingsStore& settings);
void saveSpellTextOnly(SettingsStore& settings, bool on);

} // namespace quillet
