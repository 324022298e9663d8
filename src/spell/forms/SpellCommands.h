#pragma once

namespace quillet {

struct CommandCatalog;

// The Tools menu's Spell Check and Spell Check Text Only.
void declareSpellCommands(CommandCatalog& catalog);

} // namespace quillet
