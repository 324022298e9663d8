#pragma once

#include "platform/SettingSwitch.h"
#include "shell/forms/Command.h"

namespace quillet {

// An on/off item for a choice kept in the settings, checked while the choice is on. Choosing it
// turns the choice over and then runs turned, when given, to put the new choice into effect.
Command& addSwitch(CommandCatalog& catalog, MenuOwner owner, const char* name,
                   const QString& caption, MenuGroup place, const SettingSwitch& choice,
                   CommandAction turned = {});

} // namespace quillet
