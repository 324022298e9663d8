#pragma once

#include "platform/SettingSwitch.h"

namespace quillet {

// The help with tags that HTML windows give while the user types, each off until turned on:
// lists of names to complete, closing tags put in after an opening one, the closing tag's name
// following the opening tag's (and the other way round), and folding of elements.
inline constexpr SettingSwitch kTagCompletion{"Options", "TagCompletion", false};
inline constexpr SettingSwitch kCloseTags{"Options", "CloseTags", false};
inline constexpr SettingSwitch kRenameTagPairs{"Options", "RenameTagPairs", false};
inline constexpr SettingSwitch kFolding{"Options", "Folding", false};

} // namespace quillet
