/*
 * Checks the menus and commands a catalog declares against the menu tree that says where each may
 * stand. The tree is checked by itself first, once for each owner; then menus and commands alike
 * become Declared entries, and faultOf tests each against the tree through placeOf. Faults are
 * gathered as sentences and not thrown, so one run tells them all. requirePlaces logs the list
 * and, in a debug build, ends the program if it is not empty.
 */
#include "shell/forms/MenuPlaces.h"

#include <QtGlobal>

#include <set>
#include <utility>

namespace quillet {

namespace {

// A null name is quoted as an empty one, since a std::string must not be made from a null pointer.
std::string quoted(const char* name) {
    return '"' + std::string(name ? name : "") + '"';
}

std::string ownerMenus(MenuOwner owner) {
    return owner == MenuOwner::Document ? "the document window's menus" : "the frame's menus";
}

const GroupLayout* groupIn(const MenuLayout& menu, const char* name) {
    for (const GroupLayout& group : menu.groups)
        if (sameMenuName(group.group.name, name))
            return &group;
    return nullptr;
}

// The roots are made by no declaration, so faultOf asks for none when an entry stands directly in
// one of them.
bool isRoot(const char* menu) {
    return sameMenuName(menu, kMenuBar) || sameMenuName(menu, kPopups);
}

struct Declared {
    MenuOwner owner;
    const char* name;
    MenuGroup place;
};

std::vector<Declared> declarationsOf(const CommandCatalog& catalog) {
    std::vector<Declared> declared;
    for (const MenuDeclaration& menu : catalog.menus)
        declared.push_back({menu.owner, menu.name, menu.place});
    for (const Command& command : catalog.commands)
        declared.push_back({command.owner, command.name, command.place});
    return declared;
}

// The owner counts too: a mnuFile declared for the frame does not make one for the document
// windows.
bool isDeclaredMenu(const CommandCatalog& catalog, MenuOwner owner, const char* name) {
    for (const MenuDeclaration& menu : catalog.menus)
        if (menu.owner == owner && sameMenuName(menu.name, name))
            return true;
    return false;
}

// The set spans all menus of one owner, so a name listed in two different menus is a fault as
// well. A name listed three times gives two faults, as the first insertion succeeds.
void checkTree(const MenuTree& tree, MenuOwner owner, std::vector<std::string>& faults) {
    std::set<std::string> listed;
    for (const MenuLayout& menu : tree.of(owner))
        for (const GroupLayout& group : menu.groups) {
            if (!sameMenuName(group.group.menu, menu.name))
                faults.push_back("The group " + quoted(group.group.name) + " of menu " +
                                 quoted(group.group.menu) + " is listed under menu " +
                                 quoted(menu.name) + " in " + ownerMenus(owner) + ".");
            for (const char* entry : group.entries)
                if (!listed.insert(entry).second)
                    faults.push_back(quoted(entry) + " is listed twice in " + ownerMenus(owner) +
                                     ".");
        }
}

// Gives the first fault only, from the widest to the narrowest: the menu must be found before its
// groups can be searched, and the group before the listing is worth asking about.
std::optional<std::string> faultOf(const CommandCatalog& catalog, const Declared& entry) {
    const MenuTree& tree = *catalog.tree;
    const std::string where = quoted(entry.name) + " of " + ownerMenus(entry.owner);
    const MenuLayout* menu = tree.menu(entry.owner, entry.place.menu);
    if (!menu)
        return where + " names the menu " + quoted(entry.place.menu) + ", which they do not have.";
    if (!groupIn(*menu, entry.place.name))
        return where + " names the group " + quoted(entry.place.name) + ", which menu " +
               quoted(entry.place.menu) + " does not have.";
    if (!placeOf(tree, entry.owner, entry.name, entry.place))
        return where + " is not listed in group " + quoted(entry.place.name) + " of menu " +
               quoted(entry.place.menu) + ".";
    // A command in mnuFont, for instance, needs a declaration of mnuFont by the same owner; being
    // listed in the tree is not enough.
    if (!isRoot(entry.place.menu) && !isDeclaredMenu(catalog, entry.owner, entry.place.menu))
        return where + " stands in menu " + quoted(entry.place.menu) +
               ", which no declaration makes.";
    return std::nullopt;
}

} // namespace

std::optional<MenuSlot> placeOf(const MenuTree& tree, MenuOwner owner, const char* name,
                                MenuGroup group) {
    const std::optional<MenuSlot> slot = tree.slotOf(owner, name);
    if (slot && sameMenuName(slot->menu, group.menu) &&
        sameMenuName(slot->layout->group.name, group.name))
        return slot;
    return std::nullopt;
}

std::vector<std::string> misplacedDeclarations(const CommandCatalog& catalog) {
    std::vector<std::string> faults;
    for (const MenuOwner owner : {MenuOwner::Document, MenuOwner::Frame})
        checkTree(*catalog.tree, owner, faults);
    // Owner and name suffice as the key: an entry without a fault stands where the tree lists that
    // name, so a second such entry claims the same place. A faulty entry is not recorded here and
    // so causes no second report.
    std::set<std::pair<MenuOwner, std::string>> placed;
    for (const Declared& entry : declarationsOf(catalog)) {
        if (const std::optional<std::string> fault = faultOf(catalog, entry))
            faults.push_back(*fault);
        else if (!placed.emplace(entry.owner, entry.name).second)
            faults.push_back(quoted(entry.name) + " of " + ownerMenus(entry.owner) +
                             " is declared twice in one place.");
    }
    return faults;
}

void requirePlaces(const CommandCatalog& catalog) {
    const std::vector<std::string> faults = misplacedDeclarations(catalog);
    // All faults are logged before qFatal ends a debug build, so that one run shows the whole
    // list.
    for (const std::string& fault : faults)
        qWarning("Menu place: %s", fault.c_str());
#ifndef NDEBUG
    if (!faults.empty())
        qFatal("%zu menu declarations have no place of their own", faults.size());
#endif
}

} // namespace quillet
