#pragma once

#include "platform/SettingSwitch.h"

namespace quillet {

// The help with CSS, each off until turned on: lists of CSS names and of the page's classes and
// ids to complete, and a quiet underline under a class that no stylesheet of the page defines.
inline constexpr SettingSwitch kCssCompletion{"Options", "CssCompletion", false};
inline constexpr SettingSwitch kUndefinedClasses{"Options", "UndefinedClasses", false};

} // namespace quillet
