/*
 * Puts Check Page and the typing option into the menus and passes both on to the PageChecker
 * extension of the document windows. Check Page works on one window and points the Page Check
 * window at its checker; the option is saved and then handed to every open window that has a
 * checker.
 */
#include "html/forms/PageCheckCommands.h"

#include "html/PageCheckSettings.h"
#include "html/forms/PageCheckWindow.h"
#include "html/forms/PageChecker.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

namespace quillet {

PageCheckCommands::PageCheckCommands(DocumentHost& host, QObject* parent)
    : QObject(parent), host_(host) {}

void PageCheckCommands::declare(CommandCatalog& catalog) {
    // Serves as the tick and as the start of the toggle: stored as on, it makes the action pass
    // false.
    const CommandTest whileTyping = [this](const CommandContext&) {
        return switchedOn(host_.platform().settings, kCheckPagesWhileTyping);
    };
    catalog
        .add(MenuOwner::Document, "CheckPageMenu", QStringLiteral("Check &Page"),
             groups::kToolsPageCheck, QKeySequence(Qt::Key_F7),
             onDocument([this](DocumentView& window) { checkPage(window); }))
        .enabledWhen([](const CommandContext& context) {
            return context.document && context.document->isHtml();
        });
    for (const MenuOwner owner : {MenuOwner::Document, MenuOwner::Frame})
        catalog
            .add(owner, "mnuOCheckWhileTyping", QStringLiteral("Check Pages While T&yping"),
                 groups::kOptionsSwitches, {},
                 [this, whileTyping](const CommandContext& context) {
                     setCheckWhileTyping(!whileTyping(context));
                 })
            .checkedWhen(whileTyping);
    catalog.addExtension<PageChecker>();
}

void PageCheckCommands::checkPage(DocumentView& window) {
    PageChecker* checker = window.extension<PageChecker>();
    // Repeats the menu's HTML test because checkPage is public and can be called without the menu
    // item.
    if (!window.isHtml() || !checker)
        return;
    // A loaded Page Check window is used again, so it has to be turned to this page's checker
    // before the check starts.
    auto& list = ToolWindow::loadedOrNew<PageCheckWindow>(host_.frameWindow(), host_);
    list.follow(*checker);
    list.bringToFront();
    checker->checkNow();
}

void PageCheckCommands::setCheckWhileTyping(bool on) {
    saveSwitch(host_.platform().settings, kCheckPagesWhileTyping, on);
    for (DocumentView* window : host_.documentWindows())
        if (auto* checker = window->extension<PageChecker>())
            checker->setCheckWhileTyping(on);
}

} // namespace quillet
