#pragma once

#include "shell/forms/Command.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

// The place of the owner's entry of that name when the tree lists it in the group it is declared
// in; else it has none.
std::optional<MenuSlot> placeOf(const MenuTree& tree, MenuOwner owner, const char* name,
                                MenuGroup group);

// Every fault of the catalog's places, each in a sentence: a declaration naming a menu or a group
// the tree does not have, a name its group does not list, a menu no declaration makes, two
// declarations of one place; and, in the tree itself, a name listed twice or a group listed under
// another menu. Menus leave a faulty entry out.
std::vector<std::string> misplacedDeclarations(const CommandCatalog& catalog);

// Stops a debug build at once on any such fault; a release build tells each on the log.
void requirePlaces(const CommandCatalog& catalog);

} // namespace quillet
