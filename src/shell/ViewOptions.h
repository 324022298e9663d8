#pragma once

#include "platform/SettingSwitch.h"

namespace quillet {

// How the document windows and the frame show a document, each off until the user turns it on:
// a margin with the line numbers, the frame's status bar, lines wrapped at the window's edge, and
// spaces, tabs and line ends shown.
inline constexpr SettingSwitch kLineNumbers{"Options", "LineNumbers", false};
inline constexpr SettingSwitch kStatusBar{"Options", "StatusBar", false};
inline constexpr SettingSwitch kWordWrap{"Options", "WordWrap", false};
inline constexpr SettingSwitch kShowWhitespace{"Options", "ShowWhitespace", false};

} // namespace quillet
