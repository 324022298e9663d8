#pragma once

namespace quillet {

struct CommandCatalog;

// Edit > Lines: duplicating, deleting, moving, joining and sorting lines and the letter case of
// the selection; and Edit > Select Next Occurrence, which adds a caret.
void declareLineCommands(CommandCatalog& catalog);

} // namespace quillet
