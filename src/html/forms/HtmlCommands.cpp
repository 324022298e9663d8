#include "html/forms/HtmlCommands.h"

#include "html/TagPairs.h"
#include "html/forms/Fnt.h"
#include "html/forms/IMG.h"
#include "html/forms/Lnk.h"
#include "html/forms/NewHTM.h"
#include "platform/qt/QtText.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"

#include <QMenu>

namespace quillet {

namespace {

QAction* addItem(QMenu* menu, std::string_view name, std::string_view caption) {
    QAction* action = menu->addAction(qs(caption));
    action->setObjectName(qs(name));
    return action;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

void fillHtmlMenu(frmMDI& frame, frmNotePad& window) {
    QMenu* menu = window.mnuHTML;
    // The popup's clipboard items are the Edit menu's own commands.
    const auto forward = [menu](std::string_view name, std::string_view caption, QAction* to) {
        QObject::connect(addItem(menu, name, caption), &QAction::triggered, to, &QAction::trigger);
    };
    forward("HTMLCut", "Cu&t", window.mnuECut);
    forward("HTMLCopy", "&Copy", window.mnuECopy);
    forward("HTMLPaste", "&Paste", window.mnuEPaste);
    addSeparator(menu, "nul24");

    for (const TagSubmenuItem& submenu : kTagSubmenus) {
        QMenu* items = menu->addMenu(qs(submenu.caption));
        items->setObjectName(qs(submenu.control));
        items->menuAction()->setObjectName(qs(submenu.control));
        if (submenu.submenu == TagSubmenu::FontStyles) {
            QObject::connect(addItem(items, "HTMLBT", "Build Font TAG"), &QAction::triggered,
                             &frame, [&frame] { showToolDialog<Fnt>(frame); });
            addSeparator(items, "Null25");
        }
        for (const TagPair& pair : kTagPairs) {
            if (pair.submenu != submenu.submenu)
                continue;
            QObject::connect(addItem(items, pair.control, pair.caption), &QAction::triggered,
                             &frame, [&frame, &pair] {
                                 if (TextControl* control = frame.activeTextControl())
                                     InsertTagPair(*control, pair.pair, pair.back);
                             });
        }
    }

    QObject::connect(addItem(menu, "HTMLImage", "Image TAG"), &QAction::triggered, &frame,
                     [&frame] { showToolDialog<IMG>(frame); });
    QObject::connect(addItem(menu, "HTMLLink", "Link TAG"), &QAction::triggered, &frame,
                     [&frame] { showToolDialog<Lnk>(frame); });
}

} // namespace

void wireHtmlCommands(frmMDI& frame, frmNotePad& window) {
    fillHtmlMenu(frame, window);
    QObject::connect(window.NEWHTMLMM, &QAction::triggered, &frame,
                     [&frame] { showToolDialog<NewHTM>(frame); });
}

void wireFrameHtmlCommands(frmMDI& frame) {
    QObject::connect(frame.NEWHTMLMDI, &QAction::triggered, &frame,
                     [&frame] { showToolDialog<NewHTM>(frame); });
}

} // namespace quillet
