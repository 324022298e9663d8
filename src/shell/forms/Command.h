#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

namespace quillet {

class DocumentHost;
class frmNotePad;

// Whose menus an item belongs to: every document window's, or the frame's own, which the menu
// bar shows while no document window is open.
enum class MenuOwner { Document, Frame };

// The menu bar, as the menu that holds the top-level menus and items.
inline constexpr const char* kMenuBar = "menuBar";

// Where an item or a submenu stands: in the menu of that object name, in a group (groups are
// parted by separators) and at a position within the group. Numbers leave room between them.
struct MenuPlace {
    const char* menu;
    int group;
    int position;
};

// What a command acts on: the program, and the document window whose menu holds the item (for
// the frame's own menus, the active document window), when there is one.
struct CommandContext {
    DocumentHost& host;
    frmNotePad* document;
};

using CommandAction = std::function<void(const CommandContext&)>;
using CommandTest = std::function<bool(const CommandContext&)>;

// A menu item: its design object name, caption, place and shortcut, when it is enabled and
// checked, and what it does.
struct Command {
    MenuOwner owner;
    const char* name;
    QString caption;
    MenuPlace place;
    QKeySequence shortcut = {};
    CommandAction run = {};
    // Always enabled when empty.
    CommandTest enabled = {};
    // Not checkable when empty.
    CommandTest checked = {};
    // The name of another item of the same menus whose command this item runs, by triggering
    // that item; it takes that item's caption when its own is empty.
    const char* sameAs = nullptr;
};

// A menu of the bar, a submenu, or a popup (place.menu null) that code opens by its name.
struct MenuDeclaration {
    MenuOwner owner;
    const char* name;
    QString title;
    MenuPlace place;
    // Object names of the separators before some groups.
    std::vector<std::pair<int, const char*>> separatorNames = {};
    // The submenu's item in its parent menu carries the menu's name too.
    bool nameItem = false;
};

// Which toolbar buttons a button shows with: always, or with the document buttons.
enum class ButtonGroup { Always, Save, ClipboardAndPrint };

// A button of the frame's toolbar, placed from the left in twips.
struct ToolbarButton {
    const char* name;
    int left;
    QIcon (*icon)();
    QString tip;
    ButtonGroup group;
    CommandAction run;
};

// Every command of the program, declared by the feature that carries it out.
struct CommandCatalog {
    std::vector<MenuDeclaration> menus;
    std::vector<Command> commands;
    std::vector<ToolbarButton> buttons;
};

} // namespace quillet
