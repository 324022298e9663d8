#pragma once

#include "platform/SettingSwitch.h"

namespace quillet {

// The live preview loads what a page links on the web (fonts, stylesheets, scripts), as a
// browser showing the published page would: on until turned off.
inline constexpr SettingSwitch kPreviewLoadsFromWeb{"Options", "PreviewLoadsFromWeb", true};

} // namespace quillet
