/*
 * Offers the colour scheme and keyboard choices in the document windows' menus and applies them.
 * No choice is kept in the object: an item writes its value to the settings and then fits every
 * window, and its check mark compares against the stored value. Fitting sets a window's colours,
 * then its keys, then trims its window menu. A change of the desktop itself updates colours only.
 */
#include "shell/forms/DesktopOptions.h"

#include "platform/qt/EditorLook.h"
#include "shell/SchemeChoice.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/frmNotePad.h"

#include <QMdiSubWindow>
#include <QMenu>

namespace quillet {

namespace {

// Each row becomes one menu item. A new row also needs a place in the menu tree, as the menus
// leave out an item without one.
struct ColourItem {
    const char* name;
    const char* caption;
    SchemeChoice choice;
};

constexpr ColourItem kColourItems[] = {
    {"mnuOColoursDesktop", "&Follow Desktop", SchemeChoice::FollowDesktop},
    {"mnuOColoursLight", "&Light", SchemeChoice::Light},
    {"mnuOColoursDark", "&Dark", SchemeChoice::Dark},
};

struct KeyItem {
    const char* name;
    const char* caption;
    KeyScheme scheme;
};

constexpr KeyItem kKeyItems[] = {
    {"mnuOKeysDesigned", "&Quillet Standard", KeyScheme::Designed},
    {"mnuOKeysDesktop", "&Desktop Standard", KeyScheme::Desktop},
};

// The keys the frame's window menu had before any were left to the document's menus.
constexpr const char* kOwnKeys = "quilletOwnKeys";

// The frame's windows close on a key of their own (Ctrl+W on this desktop), which Close takes in
// the desktop scheme: a key of two items would run neither.
void leaveKeysToTheMenus(frmNotePad& window) {
    // A window that is not held by an MDI subwindow has no such menu and is left as it is.
    auto* frameWindow = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    QMenu* windowMenu = frameWindow ? frameWindow->systemMenu() : nullptr;
    if (!windowMenu)
        return;
    // Read after the window has taken its new key scheme, so that the keys compared are the ones
    // now in use.
    const QList<QKeySequence> taken = window.menuKeys();
    for (QAction* action : windowMenu->actions()) {
        if (!action->property(kOwnKeys).isValid())
            action->setProperty(kOwnKeys, QVariant::fromValue(action->shortcuts()));
        // Each pass filters the copy saved on the first pass, not the present keys, so a key comes
        // back when the menus give it up. Ctrl+W goes while Close holds it and returns after a
        // switch to a scheme where no menu item uses it.
        QList<QKeySequence> keys = action->property(kOwnKeys).value<QList<QKeySequence>>();
        keys.removeIf([&taken](const QKeySequence& key) { return taken.contains(key); });
        action->setShortcuts(keys);
    }
}

} // namespace

DesktopOptions::DesktopOptions(DocumentHost& host, std::function<void(KeyScheme)> frameKeys,
                               QObject* parent)
    : QObject(parent), host_(host), frameKeys_(std::move(frameKeys)) {}

void DesktopOptions::declare(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    catalog.addMenu(doc, "mnuOColours", QStringLiteral("Colo&ur Scheme"), groups::kOptionsDesktop);
    catalog.addMenu(doc, "mnuOKeyboard", QStringLiteral("&Keyboard"), groups::kOptionsDesktop);
    for (const ColourItem& item : kColourItems) {
        const SchemeChoice choice = item.choice;
        catalog
            .add(doc, item.name, QString::fromLatin1(item.caption), groups::kColourSchemes, {},
                 [this, choice](const CommandContext&) {
                     // Saved first, because fitEveryWindow reads the scheme back from the
                     // settings.
                     saveSchemeChoice(host_.platform().settings, choice);
                     fitEveryWindow();
                 })
            .checkedWhen([this, choice](const CommandContext&) {
                return storedSchemeChoice(host_.platform().settings) == choice;
            });
    }
    for (const KeyItem& item : kKeyItems) {
        const KeyScheme scheme = item.scheme;
        catalog
            .add(doc, item.name, QString::fromLatin1(item.caption), groups::kKeySchemes, {},
                 [this, scheme](const CommandContext&) {
                     saveKeyScheme(host_.platform().settings, scheme);
                     fitEveryWindow();
                 })
            .checkedWhen([this, scheme](const CommandContext&) { return keyScheme() == scheme; });
    }
}

KeyScheme DesktopOptions::keyScheme() const {
    return storedKeyScheme(host_.platform().settings);
}

ColourScheme DesktopOptions::colourScheme() const {
    return schemeFor(storedSchemeChoice(host_.platform().settings), desktopIsDark());
}

void DesktopOptions::fit(frmNotePad& window) const {
    window.setColourScheme(colourScheme());
    window.setKeyScheme(keyScheme());
    leaveKeysToTheMenus(window);
}

// The shell's own windows, which the options reach beside what features see of them.
QList<frmNotePad*> DesktopOptions::windows() const {
    QList<frmNotePad*> notePads;
    for (DocumentView* view : host_.documentWindows())
        if (auto* window = qobject_cast<frmNotePad*>(view))
            notePads << window;
    return notePads;
}

void DesktopOptions::fitEveryWindow() {
    for (frmNotePad* window : windows())
        fit(*window);
    // The function may be empty, and calling an empty std::function throws. It also runs after a
    // colour choice, then with the key scheme unchanged.
    if (frameKeys_)
        frameKeys_(keyScheme());
}

void DesktopOptions::desktopChanged() {
    keepToolTipsReadable();
    // Worked out once for all windows. The key scheme comes from the settings alone, so keys need
    // no update here.
    const ColourScheme scheme = colourScheme();
    for (frmNotePad* window : windows())
        window->setColourScheme(scheme);
}

} // namespace quillet
