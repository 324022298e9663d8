#pragma once

namespace quillet {

struct CommandCatalog;

// The Tools menu's Spell Check, Spell Check Text Only, Spell Check While Typing and Language,
// and the Options menu's Follow Page Language.
void declareSpellCommands(CommandCatalog& catalog);

} // namespace quillet
