/*
 * Looks up menus and entries in the menu tree by linear search, comparing names by content; a null
 * name matches nothing, not even another null.
 */
#include "shell/forms/MenuLayout.h"

#include <cstring>

namespace quillet {

bool sameMenuName(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

const MenuLayout* MenuTree::menu(MenuOwner owner, const char* name) const {
    for (const MenuLayout& laidOut : of(owner))
        if (sameMenuName(laidOut.name, name))
            return &laidOut;
    return nullptr;
}

std::optional<MenuSlot> MenuTree::slotOf(MenuOwner owner, const char* name) const {
    for (const MenuLayout& laidOut : of(owner))
        for (std::size_t group = 0; group < laidOut.groups.size(); ++group) {
            // Both indices count from 0: the document's mnuEGoToLine gives mnuEdit, group 3,
            // position 5. The slot points into the tree.
            const std::vector<const char*>& entries = laidOut.groups[group].entries;
            for (std::size_t position = 0; position < entries.size(); ++position)
                if (sameMenuName(entries[position], name))
                    return MenuSlot{laidOut.name, group, position, &laidOut.groups[group]};
        }
    return std::nullopt;
}

} // namespace quillet
