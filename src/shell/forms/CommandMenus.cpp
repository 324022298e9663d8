/*
 * Builds one owner's menus from the catalog and keeps them up to date. The constructor walks down
 * from the menu bar, then the popups: each menu's entries are picked and sorted by the menu tree,
 * submenus are filled by recursion, and each item is recorded beside its declaration. That list of
 * pairs serves key changes, refreshes and lookups by name. The pairs and the connections point
 * into the catalog, so it must outlive the items.
 */
#include "shell/forms/CommandMenus.h"

#include "shell/forms/DocumentHost.h"
#include "shell/forms/MenuPlaces.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <tuple>

namespace quillet {

QList<QKeySequence> keysOf(const Command& command, KeyScheme scheme) {
    // A row in the table replaces the declared keys entirely, even when it lists none for this
    // scheme. Without a row, the further keys count only if the item has a main shortcut.
    const SchemeKeys* row = schemeKeysOf(command.name);
    if (!row)
        return command.shortcut.isEmpty()
                   ? QList<QKeySequence>{}
                   : QList<QKeySequence>{command.shortcut} + command.moreShortcuts;
    QList<QKeySequence> keys;
    for (const std::string_view key : keysIn(*row, scheme))
        keys << QKeySequence::fromString(
            QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())),
            QKeySequence::PortableText);
    return keys;
}

CommandMenus::CommandMenus(const CommandCatalog& catalog, MenuOwner owner, QWidget& parent,
                           std::function<CommandContext()> context)
    : catalog_(catalog), owner_(owner), parent_(parent), context_(std::move(context)) {
    fill(nullptr, kMenuBar);
    // Popups hang in no other menu and are reached by name through menu(); a plain command placed
    // here is passed over.
    for (const PlacedEntry& popup : entriesIn(kPopups))
        if (const auto* declaration = std::get_if<const MenuDeclaration*>(&popup.entry)) {
            QMenu* menu = buildMenu(**declaration);
            fill(menu, (*declaration)->name);
        }
}

// The owner's entries declared in that menu, in the order the tree gives them. An entry without
// a place of its own is left out; declarations are checked for such at start.
std::vector<CommandMenus::PlacedEntry> CommandMenus::entriesIn(const char* menuName) {
    std::vector<PlacedEntry> entries;
    const auto take = [&](const Entry& entry, const char* name, const MenuGroup& place) {
        if (!sameMenuName(place.menu, menuName) || placed_.contains(QLatin1String(name)))
            return;
        // The name counts as used only once a place is found, so a declaration without one does
        // not block a later one of the same name.
        if (const std::optional<MenuSlot> slot = placeOf(*catalog_.tree, owner_, name, place)) {
            placed_.insert(QLatin1String(name));
            entries.push_back({entry, *slot});
        }
    };
    for (const Command& command : catalog_.commands)
        if (command.owner == owner_)
            take(&command, command.name, command.place);
    for (const MenuDeclaration& menu : catalog_.menus)
        if (menu.owner == owner_)
            take(&menu, menu.name, menu.place);
    std::sort(entries.begin(), entries.end(), [](const PlacedEntry& a, const PlacedEntry& b) {
        // Group comes before position: group 1, position 5 stands ahead of group 2, position 0.
        return std::tie(a.slot.group, a.slot.position) < std::tie(b.slot.group, b.slot.position);
    });
    return entries;
}

QMenu* CommandMenus::buildMenu(const MenuDeclaration& declaration) {
    auto* menu = new QMenu(declaration.title, &parent_);
    menu->setObjectName(QLatin1String(declaration.name));
    if (declaration.nameItem)
        menu->menuAction()->setObjectName(menu->objectName());
    menus_.insert(menu->objectName(), menu);
    // The lambda uses this object, while the connection lasts as long as the menu and parent_, so
    // this object must still exist whenever a menu can open.
    QObject::connect(menu, &QMenu::aboutToShow, &parent_, [this] { refresh(); });
    return menu;
}

// The bar itself is filled with target null: its entries go to barItems_.
void CommandMenus::fill(QMenu* target, const char* menuName) {
    std::optional<std::size_t> group;
    for (const auto& [entry, slot] : entriesIn(menuName)) {
        // A separator goes before the first entry of each later group, never at the top: groups 0,
        // 0, 2 give one, ahead of the third entry. It takes its name from the group below it.
        if (target && group && *group != slot.group) {
            QAction* separator = target->addSeparator();
            if (slot.layout->separatorName)
                separator->setObjectName(QLatin1String(slot.layout->separatorName));
        }
        group = slot.group;
        if (const auto* command = std::get_if<const Command*>(&entry)) {
            QAction* item = addItem(target, **command);
            if (!target)
                barItems_ << item;
            continue;
        }
        const MenuDeclaration& submenu = *std::get<const MenuDeclaration*>(entry);
        QMenu* menu = buildMenu(submenu);
        fill(menu, submenu.name);
        if (target)
            target->addMenu(menu);
        else
            barItems_ << menu->menuAction();
    }
}

QAction* CommandMenus::addItem(QMenu* target, const Command& command) {
    // Finds only items built so far, so the other item must come earlier in the walk. Its caption
    // is copied once; later changes to it are not followed.
    QAction* original = command.sameAs ? findItem(command.sameAs) : nullptr;
    const QString caption =
        command.caption.isEmpty() && original ? original->text() : command.caption;
    QAction* item = target ? target->addAction(caption) : new QAction(caption, &parent_);
    item->setObjectName(QLatin1String(command.name));
    item->setShortcuts(keysOf(command, keyScheme_));
    // Qt flips a checkable item's mark by itself on a click; the refresh after the command sets it
    // to what the test says.
    item->setCheckable(static_cast<bool>(command.checked));
    items_.append({&command, item});
    if (original) {
        QObject::connect(item, &QAction::triggered, original, &QAction::trigger);
        return item;
    }
    QObject::connect(item, &QAction::triggered, &parent_, [this, &command] {
        const CommandContext context = context_();
        if (command.run)
            command.run(context);
        // A command may change what any window's items show.
        refresh();
        context.host.refreshCommands();
    });
    return item;
}

QAction* CommandMenus::findItem(const char* name) const {
    for (const auto& [command, item] : items_)
        if (sameMenuName(command->name, name))
            return item;
    return nullptr;
}

QList<QKeySequence> CommandMenus::shortcuts() const {
    QList<QKeySequence> keys;
    for (const auto& [command, item] : items_)
        keys << item->shortcuts();
    return keys;
}

void CommandMenus::setKeyScheme(KeyScheme scheme) {
    keyScheme_ = scheme;
    for (const auto& [command, item] : items_)
        item->setShortcuts(keysOf(*command, scheme));
}

void CommandMenus::refresh() const {
    refreshItems(false);
}

void CommandMenus::refreshFollowingText() const {
    refreshItems(true);
}

void CommandMenus::refreshItems(bool followingTextOnly) const {
    const CommandContext context = context_();
    for (const auto& [command, item] : items_) {
        if (followingTextOnly && !command->followsText)
            continue;
        if (command->enabled)
            item->setEnabled(command->enabled(context));
        // setChecked emits toggled but not triggered, so setting marks here runs no command.
        if (command->checked)
            item->setChecked(command->checked(context));
    }
}

} // namespace quillet
