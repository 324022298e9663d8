/*
 * Rebuilds a window's Language submenu each time it opens, so that its items follow the
 * dictionaries and the language of that moment; a click hands the dictionary's name to the Spell
 * Checker.
 */
#include "spell/forms/LanguageMenu.h"

#include "platform/qt/QtText.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/frmNotePad.h"
#include "spell/forms/SpellCheck.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace quillet {

void attachLanguageMenu(DocumentHost& host, frmNotePad& window) {
    QMenu* menu = window.findChild<QMenu*>(QStringLiteral("mnuLanguage"));
    if (!menu)
        return;
    // Items made here carry the "hunspell" property, by which the next opening finds and removes
    // them while the menu's other items stay. Deleting a QAction takes it off the menu; actions()
    // returned a separate list, so the loop can go on.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&host, menu] {
        for (QAction* item : menu->actions())
            if (item->property("hunspell").toBool())
                delete item;
        QPointer<SpellCheck> checker = ToolWindow::loadedIn<SpellCheck>(host.frameWindow());
        if (!checker)
            return;
        for (const HunspellDictionary& dictionary : checker->installedDictionaries()) {
            QAction* item = menu->addAction(qs(dictionary.name));
            item->setObjectName(QStringLiteral("mnuLanguage_") + qs(dictionary.name));
            item->setProperty("hunspell", true);
            item->setCheckable(true);
            item->setChecked(checker->language() == dictionary.name);
            QObject::connect(item, &QAction::triggered, menu, [checker, name = dictionary.name] {
                if (checker)
                    checker->chooseLanguage(name);
            });
        }
    });
}

} // namespace quillet
