#include "spell/forms/SpellCommands.h"

#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "spell/SpellTextOnly.h"
#include "spell/forms/SpellCheck.h"

namespace quillet {

void declareSpellCommands(CommandCatalog& catalog) {
    const auto textOnly = [](const CommandContext& context) {
        return switchedOn(context.host.platform().settings, kSpellTextOnly);
    };
    catalog.commands.insert(
        catalog.commands.end(),
        {
            {MenuOwner::Document,
             "SpellMenu",
             QStringLiteral("Spell Check"),
             {"ToolsMenu", 1, 10},
             {},
             [](const CommandContext& context) {
                 // Made hidden at start-up, the Spell Checker lives until the program ends.
                 if (auto* checker = ToolWindow::loadedIn<SpellCheck>(context.host.frameWindow()))
                     checker->SpellMenu();
             }},
            {MenuOwner::Document,
             "SpellTextOnlyMenu",
             QStringLiteral("Spell Check Text &Only"),
             {"ToolsMenu", 1, 20},
             {},
             [textOnly](const CommandContext& context) {
                 saveSwitch(context.host.platform().settings, kSpellTextOnly, !textOnly(context));
             },
             {},
             textOnly},
        });
}

} // namespace quillet
