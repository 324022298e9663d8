#include "html/forms/HtmlCommands.h"

#include "html/Preview.h"
#include "html/TagPairs.h"
#include "html/forms/Fnt.h"
#include "html/forms/IMG.h"
#include "html/forms/Lnk.h"
#include "html/forms/NewHTM.h"
#include "platform/qt/QtText.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/frmNotePad.h"

#include <QMenu>

namespace quillet {

namespace {

QAction* addItem(QMenu* menu, std::string_view name, std::string_view caption) {
    QAction* action = menu->addAction(qs(caption));
    action->setObjectName(qs(name));
    return action;
}

QAction* newItem(QWidget* owner, std::string_view name, std::string_view caption) {
    auto* action = new QAction(qs(caption), owner);
    action->setObjectName(qs(name));
    return action;
}

// The loaded dialog of this kind brought to the front with its fields as they are, or a fresh one.
template <class Dialog> void showDialog(DocumentHost& host) {
    Dialog* dialog = ToolWindow::loadedIn<Dialog>(host.frameWindow());
    (dialog ? dialog : new Dialog(host))->bringToFront();
}

} // namespace

HtmlCommands::HtmlCommands(DocumentHost& host, QObject* parent) : QObject(parent), host_(host) {}

void HtmlCommands::attach(frmNotePad& window) {
    QList<QAction*> items;
    for (const TagSubmenuItem& submenu : kTagSubmenus) {
        auto* menu = new QMenu(qs(submenu.caption), &window);
        menu->setObjectName(qs(submenu.control));
        menu->menuAction()->setObjectName(qs(submenu.control));
        if (submenu.submenu == TagSubmenu::FontStyles) {
            connect(addItem(menu, "HTMLBT", "Build Font TAG"), &QAction::triggered, this,
                    [this] { showDialog<Fnt>(host_); });
            menu->addSeparator()->setObjectName(QStringLiteral("Null25"));
        }
        for (const TagPair& pair : kTagPairs) {
            if (pair.submenu != submenu.submenu)
                continue;
            connect(addItem(menu, pair.control, pair.caption), &QAction::triggered, this,
                    [this, &pair] {
                        if (TextControl* control = host_.activeTextControl())
                            InsertTagPair(*control, pair.pair, pair.back);
                    });
        }
        items << menu->menuAction();
    }
    QAction* image = newItem(&window, "HTMLImage", "Image TAG");
    connect(image, &QAction::triggered, this, [this] { showDialog<IMG>(host_); });
    QAction* link = newItem(&window, "HTMLLink", "Link TAG");
    connect(link, &QAction::triggered, this, [this] { showDialog<Lnk>(host_); });
    window.addHtmlItems(items << image << link);
    connect(&window, &frmNotePad::newHtmlChosen, this, &HtmlCommands::NewHtmlDocument);
    connect(&window, &frmNotePad::previewChosen, this,
            [this, &window] { PreviewInBrowser(window); });
}

void HtmlCommands::NewHtmlDocument() {
    showDialog<NewHTM>(host_);
}

void HtmlCommands::PreviewInBrowser(frmNotePad& window) {
    const std::optional<std::string> saved = window.Save();
    if (saved && !saved->empty())
        showInBrowser(host_.platform(), *saved);
}

} // namespace quillet
