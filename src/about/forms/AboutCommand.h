#pragma once

namespace quillet {

struct CommandCatalog;

// About Quillet in the Help menus of the document windows and of the frame.
void declareAboutCommands(CommandCatalog& catalog);

} // namespace quillet
