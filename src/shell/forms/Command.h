#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <QObject>

#include "shell/forms/MenuLayout.h"

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace quillet {

class DocumentHost;
class DocumentView;

// What a command acts on: the program, and the document window whose menu holds the item (for
// the frame's own menus, the active document window), when there is one.
struct CommandContext {
    DocumentHost& host;
    DocumentView* document;
};

using CommandAction = std::function<void(const CommandContext&)>;
using CommandTest = std::function<bool(const CommandContext&)>;

// What an item does to the document window whose menu holds it; nothing when there is none.
template <class Handler> CommandAction onDocument(Handler handler) {
    return [handler](const CommandContext& context) {
        if (context.document)
            handler(*context.document);
    };
}

// A menu item: its design object name, caption, group and shortcut, when it is enabled and
// checked, and what it does.
struct Command {
    MenuOwner owner;
    const char* name;
    QString caption;
    MenuGroup place;
    QKeySequence shortcut = {};
    CommandAction run = {};
    // Always enabled when empty.
    CommandTest enabled = {};
    // Not checkable when empty.
    CommandTest checked = {};
    // The name of another item of the same menus whose command this item runs, by triggering
    // that item; it takes that item's caption when its own is empty.
    const char* sameAs = nullptr;
    // Its enabled state follows the document's text, and is set again after every change.
    bool followsText = false;
    // Further keys that run it, beside the shortcut the menu shows.
    QList<QKeySequence> moreShortcuts = {};

    Command& enabledWhen(CommandTest test) {
        enabled = std::move(test);
        return *this;
    }
    // Enabled as the test says of the text as it is after each change.
    Command& enabledByText(CommandTest test) {
        followsText = true;
        return enabledWhen(std::move(test));
    }
    Command& checkedWhen(CommandTest test) {
        checked = std::move(test);
        return *this;
    }
    Command& alsoOn(const QKeySequence& keys) {
        moreShortcuts << keys;
        return *this;
    }
};

// A menu of the bar, a submenu, or a popup (in groups::kPopups) that code opens by its name.
struct MenuDeclaration {
    MenuOwner owner;
    const char* name;
    QString title;
    MenuGroup place;
    // The submenu's item in its parent menu carries the menu's name too.
    bool nameItem = false;

    MenuDeclaration& namingItsItem() {
        nameItem = true;
        return *this;
    }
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

// An object that a feature attaches to every document window, made as the window is built.
struct ExtensionDeclaration {
    std::type_index type;
    std::function<std::unique_ptr<QObject>(DocumentView&, DocumentHost&)> make;
};

// Every command of the program, declared by the feature that carries it out and placed by the
// menu tree. What add returns may be given more (when it is enabled or checked) at once, before
// the next declaration. Declarations keep their addresses as more are added: built menus and
// buttons refer to them.
struct CommandCatalog {
    explicit CommandCatalog(const MenuTree& menuTree = kMenuTree) : tree(&menuTree) {}

    const MenuTree* tree;
    std::deque<MenuDeclaration> menus;
    std::deque<Command> commands;
    std::deque<ToolbarButton> buttons;
    std::vector<ExtensionDeclaration> extensions;

    // Every document window gets its own Extension, made as Extension(view, host) once the
    // window's menus are built, in the order of declaration, and destroyed when the window closes,
    // before its edit control. The window hands it out by its type (DocumentView::extension).
    template <class Extension> void addExtension() {
        extensions.push_back(
            {std::type_index(typeid(Extension)),
             [](DocumentView& view, DocumentHost& host) -> std::unique_ptr<QObject> {
                 return std::make_unique<Extension>(view, host);
             }});
    }
    // The same, made by make(view, host), for an extension that needs more of its feature than
    // the host, such as a service the feature keeps; make returns a unique_ptr<Extension>.
    template <class Extension, class Make> void addExtension(Make make) {
        extensions.push_back(
            {std::type_index(typeid(Extension)),
             [make](DocumentView& view, DocumentHost& host) -> std::unique_ptr<QObject> {
                 std::unique_ptr<Extension> made = make(view, host);
                 return made;
             }});
    }

    Command& add(MenuOwner owner, const char* name, const QString& caption, MenuGroup place,
                 const QKeySequence& shortcut, CommandAction run) {
        return commands.emplace_back(
            Command{owner, name, caption, place, shortcut, std::move(run), {}, {}, nullptr});
    }
    // An item that runs another item of the same menus, with that item's caption.
    Command& addSameAs(MenuOwner owner, const char* name, MenuGroup place, const char* original) {
        return commands.emplace_back(Command{owner, name, {}, place, {}, {}, {}, {}, original});
    }
    MenuDeclaration& addMenu(MenuOwner owner, const char* name, const QString& title,
                             MenuGroup place) {
        return menus.emplace_back(MenuDeclaration{owner, name, title, place, false});
    }
    void addButton(const char* name, int left, QIcon (*icon)(), const QString& tip,
                   ButtonGroup group, CommandAction run) {
        buttons.push_back({name, left, icon, tip, group, std::move(run)});
    }
};

} // namespace quillet
