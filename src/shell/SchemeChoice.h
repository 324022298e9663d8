#pragma once

#include "platform/EditorColours.h"

namespace quillet {

class SettingsStore;

// The user's choice of the edit control's look: the desktop's (dark when its palette is), or
// one of the two schemes whatever the desktop shows.
enum class SchemeChoice { FollowDesktop, Light, Dark };

ColourScheme schemeFor(SchemeChoice choice, bool desktopIsDark);

// The choice kept in the settings; following the desktop when none, or an unknown one, is kept.
SchemeChoice storedSchemeChoice(SettingsStore& settings);
void saveSchemeChoice(SettingsStore& settings, SchemeChoice choice);

} // namespace quillet
