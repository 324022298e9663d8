#pragma once

#include "shell/forms/Command.h"

#include <QList>
#include <QMap>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace quillet {

// The menus of one owner built from the catalog's declarations, as children of a window.
class CommandMenus {
public:
    CommandMenus(const CommandCatalog& catalog, MenuOwner owner, QWidget& parent,
                 std::function<CommandContext()> context);

    QMenu* menu(const QString& name) const { return menus_.value(name); }
    // The item of that name built so far, or null.
    QAction* findItem(const char* name) const;
    // What the menu bar shows, in order: menus and items.
    const QList<QAction*>& barItems() const { return barItems_; }
    QList<QKeySequence> shortcuts() const;
    // Sets every item's enabled state and check mark from its declaration.
    void refresh() const;

private:
    void fill(QMenu* target, const QString& name, const MenuDeclaration* declaration);
    QAction* addItem(QMenu* target, const Command& command);

    const CommandCatalog& catalog_;
    MenuOwner owner_;
    QWidget& parent_;
    std::function<CommandContext()> context_;
    QMap<QString, QMenu*> menus_;
    QList<QAction*> barItems_;
    QList<std::pair<const Command*, QAction*>> items_;
};

} // namespace quillet
