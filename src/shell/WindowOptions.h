#pragma once

#include "platform/SettingSwitch.h"

namespace quillet {

// How the frame holds its document windows, each off until the user turns it on: as tabs
// instead of windows, and the files of the last run opened again at the start.
inline constexpr SettingSwitch kTabbedWindows{"Options", "TabbedWindows", false};
inline constexpr SettingSwitch kReopenLastSession{"Options", "ReopenLastSession", false};

} // namespace quillet
