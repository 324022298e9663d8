#pragma once

namespace quillet {

struct CommandCatalog;

// Edit > Line Ends: converts every line end of the text to one kind, which Enter then inserts.
void declareLineEndCommands(CommandCatalog& catalog);

} // namespace quillet
