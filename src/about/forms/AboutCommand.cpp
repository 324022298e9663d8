#include "about/forms/AboutCommand.h"

#include "about/forms/about.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"

namespace quillet {

void declareAboutCommands(CommandCatalog& catalog) {
    // The frame hides while the box is open; the box shows it again when it closes.
    const CommandAction showAbout = [](const CommandContext& context) {
        QWidget& frame = context.host.frameWindow();
        frame.hide();
        (new about(frame))->show();
    };
    catalog.add(MenuOwner::Document, "AboutQL", QStringLiteral("&About Quillet"),
                groups::kHelpAbout, {}, showAbout);
    catalog.add(MenuOwner::Frame, "AboutMenu", QStringLiteral("About Quillet"), groups::kHelpAbout,
                {}, showAbout);
}

} // namespace quillet
