#include "shell/forms/CommandMenus.h"

#include "shell/forms/DocumentHost.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <optional>
#include <tuple>
#include <variant>

namespace quillet {

namespace {

bool sameName(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

// One entry of a menu, in the order of its place.
using Entry = std::variant<const Command*, const MenuDeclaration*>;

const MenuPlace& placeOf(const Entry& entry) {
    return std::visit(
        [](const auto* declaration) -> const MenuPlace& { return declaration->place; }, entry);
}

const char* separatorName(const MenuDeclaration* menu, int group) {
    if (menu)
        for (const auto& [before, name] : menu->separatorNames)
            if (before == group)
                return name;
    return nullptr;
}

} // namespace

CommandMenus::CommandMenus(const CommandCatalog& catalog, MenuOwner owner, QWidget& parent,
                           std::function<CommandContext()> context)
    : catalog_(catalog), owner_(owner), parent_(parent), context_(std::move(context)) {
    fill(nullptr, QLatin1String(kMenuBar), nullptr);
    for (const MenuDeclaration& popup : catalog_.menus) {
        if (popup.owner != owner_ || popup.place.menu)
            continue;
        auto* menu = new QMenu(popup.title, &parent_);
        menu->setObjectName(QLatin1String(popup.name));
        menus_.insert(menu->objectName(), menu);
        fill(menu, menu->objectName(), &popup);
        QObject::connect(menu, &QMenu::aboutToShow, &parent_, [this] { refresh(); });
    }
}

// The bar itself is filled with target null: its entries go to barItems_.
void CommandMenus::fill(QMenu* target, const QString& name, const MenuDeclaration* declaration) {
    const QByteArray key = name.toLatin1();
    std::vector<Entry> entries;
    for (const Command& command : catalog_.commands)
        if (command.owner == owner_ && sameName(command.place.menu, key.constData()))
            entries.emplace_back(&command);
    for (const MenuDeclaration& menu : catalog_.menus)
        if (menu.owner == owner_ && sameName(menu.place.menu, key.constData()))
            entries.emplace_back(&menu);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const MenuPlace &pa = placeOf(a), &pb = placeOf(b);
        return std::tie(pa.group, pa.position) < std::tie(pb.group, pb.position);
    });

    std::optional<int> group;
    for (const Entry& entry : entries) {
        const int entryGroup = placeOf(entry).group;
        if (target && group && *group != entryGroup) {
            QAction* separator = target->addSeparator();
            if (const char* separatorObject = separatorName(declaration, entryGroup))
                separator->setObjectName(QLatin1String(separatorObject));
        }
        group = entryGroup;
        if (const auto* command = std::get_if<const Command*>(&entry)) {
            QAction* item = addItem(target, **command);
            if (!target)
                barItems_ << item;
            continue;
        }
        const MenuDeclaration& submenu = *std::get<const MenuDeclaration*>(entry);
        auto* menu = new QMenu(submenu.title, &parent_);
        menu->setObjectName(QLatin1String(submenu.name));
        if (submenu.nameItem)
            menu->menuAction()->setObjectName(menu->objectName());
        menus_.insert(menu->objectName(), menu);
        fill(menu, menu->objectName(), &submenu);
        if (target)
            target->addMenu(menu);
        else
            barItems_ << menu->menuAction();
        QObject::connect(menu, &QMenu::aboutToShow, &parent_, [this] { refresh(); });
    }
}

QAction* CommandMenus::addItem(QMenu* target, const Command& command) {
    QAction* original = command.sameAs ? findItem(command.sameAs) : nullptr;
    const QString caption =
        command.caption.isEmpty() && original ? original->text() : command.caption;
    QAction* item = target ? target->addAction(caption) : new QAction(caption, &parent_);
    item->setObjectName(QLatin1String(command.name));
    if (!command.shortcut.isEmpty())
        item->setShortcuts(QList<QKeySequence>{command.shortcut} + command.moreShortcuts);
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
        if (sameName(command->name, name))
            return item;
    return nullptr;
}

QList<QKeySequence> CommandMenus::shortcuts() const {
    QList<QKeySequence> keys;
    for (const auto& [command, item] : items_)
        if (!command->shortcut.isEmpty())
            keys << command->shortcut << command->moreShortcuts;
    return keys;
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
        if (command->checked)
            item->setChecked(command->checked(context));
    }
}

} // namespace quillet
