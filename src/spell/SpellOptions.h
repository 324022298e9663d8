#pragma once

#include "platform/SettingSwitch.h"

namespace quillet {

// Words the dictionary does not know are underlined as the user types: off until turned on.
inline constexpr SettingSwitch kSpellWhileTyping{"Options", "SpellWhileTyping", false};
// A web page's lang attribute chooses the dictionary of its language: off until turned on.
inline constexpr SettingSwitch kFollowPageLanguage{"Options", "FollowPageLanguage", false};
// The dictionary chosen under Tools, Language: a hunspell dictionary's name, or "" for the
// program's word list.
inline constexpr const char* kSpellLanguageSection = "Options";
inline constexpr const char* kSpellLanguageKey = "SpellLanguage";

} // namespace quillet
