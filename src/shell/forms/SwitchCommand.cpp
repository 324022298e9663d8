/*
 * Ties a menu item's check mark and its action to one stored setting, so both read the same value.
 */
#include "shell/forms/SwitchCommand.h"

#include "shell/forms/DocumentHost.h"

namespace quillet {

Command& addSwitch(CommandCatalog& catalog, MenuOwner owner, const char* name,
                   const QString& caption, MenuGroup place, const SettingSwitch& choice,
                   CommandAction turned) {
    // The reference is kept inside the catalog's item, so choice must outlive the catalog.
    const auto on = [&choice](const CommandContext& context) {
        return switchedOn(context.host.platform().settings, choice);
    };
    return catalog
        .add(owner, name, caption, place, {},
             [on, &choice, turned = std::move(turned)](const CommandContext& context) {
                 // Saved before turned runs, because turned reads the new value from the settings.
                 saveSwitch(context.host.platform().settings, choice, !on(context));
                 if (turned)
                     turned(context);
             })
        .checkedWhen(on);
}

} // namespace quillet
