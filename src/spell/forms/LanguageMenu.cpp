/*
 * Rebuilds the hunspell items of the language menu each time it is about to open, so they match
 * the dictionaries and the language of that moment. Choosing an item hands its name to the
 * spelling service.
 */
#include "spell/forms/LanguageMenu.h"

#include "platform/qt/QtText.h"
#include "shell/forms/DocumentView.h"
#include "spell/forms/SpellService.h"

#include <QAction>
#include <QMenu>

namespace quillet {

LanguageMenu::LanguageMenu(DocumentView& window, DocumentHost&, SpellService& spelling)
    : QObject(&window) {
    QMenu* menu = window.menu(QStringLiteral("mnuLanguage"));
    if (!menu)
        return;
    connect(menu, &QMenu::aboutToShow, this, [&spelling, menu] {
        // actions() returns a copy of the list, so items can be deleted on the way; those without
        // the property set below stay.
        for (QAction* item : menu->actions())
            if (item->property("hunspell").toBool())
                delete item;
        for (const HunspellDictionary& dictionary : spelling.installedDictionaries()) {
            QAction* item = menu->addAction(qs(dictionary.name));
            item->setObjectName(QStringLiteral("mnuLanguage_") + qs(dictionary.name));
            item->setProperty("hunspell", true);
            item->setCheckable(true);
            item->setChecked(spelling.language() == dictionary.name);
            QObject::connect(item, &QAction::triggered, menu, [&spelling, name = dictionary.name] {
                spelling.chooseLanguage(name);
            });
        }
    });
}

} // namespace quillet
