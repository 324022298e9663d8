/*
 * Adds the CSS commands to the catalogue and registers the two window extensions they act on. Pick
 * Colour goes to the swatches of the window it is called for, while the two option switches reach
 * the assistants of all open document windows.
 */
#include "css/forms/CssCommands.h"

#include "css/CssOptions.h"
#include "css/forms/ColourSwatches.h"
#include "css/forms/CssAssistant.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"
#include "shell/forms/MenuLayout.h"
#include "shell/forms/SwitchCommand.h"

namespace quillet {

CssCommands::CssCommands(DocumentHost& host, QObject* parent) : QObject(parent), host_(host) {}

void CssCommands::declare(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    catalog.add(doc, "mnuEPickColour", QStringLiteral("Pic&k Colour..."), groups::kEditTags, {},
                onDocument([](DocumentView& window) {
                    if (auto* swatches = window.extension<ColourSwatches>())
                        swatches->pickColour();
                }));
    // Carries no new value: each assistant rereads the settings store, so a switch must be stored
    // before this runs. It captures this object, which therefore has to outlive the catalogue's
    // use of it.
    const auto turned = [this](const CommandContext&) {
        for (DocumentView* window : host_.documentWindows())
            if (auto* assistant = window->extension<CssAssistant>())
                assistant->readOptions();
    };
    addSwitch(catalog, doc, "mnuOCssCompletion", QStringLiteral("CSS Co&mpletion"),
              groups::kOptionsSwitches, kCssCompletion, turned);
    addSwitch(catalog, doc, "mnuOUndefinedClasses", QStringLiteral("Underline &Undefined Classes"),
              groups::kOptionsSwitches, kUndefinedClasses, turned);
    catalog.addExtension<ColourSwatches>();
    catalog.addExtension<CssAssistant>();
}

} // namespace quillet
