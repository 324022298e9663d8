#pragma once

#include "platform/SettingSwitch.h"

namespace quillet {

// Whether the Spell Checker checks only the text of a web page (Tools, Spell Check Text Only):
// off until the user turns it on.
inline constexpr SettingSwitch kSpellTextOnly{"Options", "SpellTextOnly", false};

} // namespace quillet
