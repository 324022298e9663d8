#pragma once

#include "platform/SettingSwitch.h"

namespace quillet {

// Whether the windows of HTML documents colour their markup: on until the user turns it off.
inline constexpr SettingSwitch kHtmlColours{"Options", "HTMLColours", true};

} // namespace quillet
