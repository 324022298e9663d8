#pragma once

#include "shell/KeyScheme.h"
#include "shell/forms/Command.h"

#include <QList>
#include <QMap>
#include <QSet>

#include <functional>
#include <variant>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace quillet {

// The keys of an item in the scheme: the key scheme table's when it names the item, else those
// of its declaration, the one the menu shows first.
QList<QKeySequence> keysOf(const Command& command, KeyScheme scheme);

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
    // The keys of every item, in the scheme in use.
    QList<QKeySequence> shortcuts() const;
    // Every item answers to its keys of that scheme from now on; the designed ones at first.
    void setKeyScheme(KeyScheme scheme);
    // Sets every item's enabled state and check mark from its declaration.
    void refresh() const;
    // The same for the items whose state follows the text.
    void refreshFollowingText() const;

private:
    using Entry = std::variant<const Command*, const MenuDeclaration*>;
    struct PlacedEntry {
        Entry entry;
        MenuSlot slot;
    };

    std::vector<PlacedEntry> entriesIn(const char* menuName);
    QMenu* buildMenu(const MenuDeclaration& declaration);
    void fill(QMenu* target, const char* menuName);
    QAction* addItem(QMenu* target, const Command& command);
    void refreshItems(bool followingTextOnly) const;

    const CommandCatalog& catalog_;
    MenuOwner owner_;
    QWidget& parent_;
    std::function<CommandContext()> context_;
    KeyScheme keyScheme_ = KeyScheme::Designed;
    QMap<QString, QMenu*> menus_;
    QList<QAction*> barItems_;
    // Declarations are kept where they are as the catalog grows, so pointing at them is safe.
    QList<std::pair<const Command*, QAction*>> items_;
    // The names given a place so far: a second declaration of one is left out.
    QSet<QString> placed_;
};

} // namespace quillet
