/*
 * The tests compare a window's HTML menu with the tables it should be built from and then trigger
 * its items to see what reaches the text. describe() turns the real menu into lines, and
 * expectedHtmlMenu() builds the same lines from kTagSubmenus and kTagPairs, so a new table entry
 * is covered without a change here. The other tests set up the text or the active window first,
 * trigger an item by its object name and look at the result.
 */
#include "html/TagPairs.h"
#include "html/forms/Fnt.h"
#include "html/forms/IMG.h"
#include "html/forms/Lnk.h"
#include "support/FormFixture.h"

#include <QMenu>
#include <QSignalSpy>

namespace quillet::testing {
namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString qtext(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// Each item as "name caption", a separator as "name -", a submenu's items indented under it.
QStringList describe(const QMenu* menu, const QString& indent = {}) {
    QStringList lines;
    for (const QAction* action : menu->actions()) {
        lines << indent + action->objectName() + " " +
                     (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->menu())
            lines << describe(action->menu(), indent + "  ");
    }
    return lines;
}

QStringList expectedHtmlMenu() {
    QStringList lines = {"HTMLCut Cu&t", "HTMLCopy &Copy", "HTMLPaste &Paste", "nul24 -"};
    for (const TagSubmenuItem& submenu : kTagSubmenus) {
        lines << qtext(submenu.control) + " " + qtext(submenu.caption);
        // These two lines are in neither table and come before the pairs of this submenu.
        if (submenu.submenu == TagSubmenu::FontStyles)
            lines << "  HTMLBT Build Font TAG"
                  << "  Null25 -";
        for (const TagPair& pair : kTagPairs)
            if (pair.submenu == submenu.submenu)
                lines << "  " + qtext(pair.control) + " " + qtext(pair.caption);
    }
    // The separator among these has no object name, so its line begins with the space that
    // describe() puts after the name.
    return lines << "HTMLImage Image TAG"
                 << "HTMLLink Link TAG"
                 << " -"
                 << "HTMLPreview Pre&view in Browser";
}

QMenu& htmlMenu(const frmNotePad* window) {
    return child<QMenu>(window, "mnuHTML");
}

QAction& htmlItem(const frmNotePad* window, std::string_view name) {
    return item(window, qtext(name));
}

using HtmlMenu = FormTest;

TEST_F(HtmlMenu, HoldsItsItemsInOrderAndStaysOutOfTheMenuBar) {
    start();
    frame().NewDocument();
    // Each window has a menu of its own, so a document made later is checked like the first.
    for (frmNotePad* window : frame().notePads()) {
        const QMenu& menu = htmlMenu(window);
        EXPECT_EQ(menu.title(), "HtmlEdit");
        EXPECT_EQ(describe(&menu), expectedHtmlMenu());
        EXPECT_FALSE(window->menuBarActions().contains(menu.menuAction()));
        for (const QAction* action : menu.actions()) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
            if (!action->menu())
                continue;
            for (const QAction* inner : action->menu()->actions()) {
                EXPECT_TRUE(inner->shortcut().isEmpty()) << inner->objectName().toStdString();
            }
        }
    }
}

TEST_F(HtmlMenu, EveryTagItemInsertsItsPairWithTheCaretBetweenTheTags) {
    start();
    frmNotePad* window = active();
    TextControl& text = window->textControl();
    for (const TagPair& pair : kTagPairs) {
        SCOPED_TRACE(pair.control);
        text.setText("ab");
        text.setSelStart(1);
        htmlItem(window, pair.control).trigger();
        EXPECT_EQ(text.text(), "a" + std::string(pair.pair) + "b");
        // The field back says how far the caret stands before the end of the pair: with a pair of
        // 7 bytes and back 4, it lands at 1 + 7 - 4 = 4.
        EXPECT_EQ(text.selStart(), 1 + static_cast<long>(pair.pair.size()) - pair.back);
        EXPECT_EQ(text.selLength(), 0);
    }
}

TEST_F(HtmlMenu, TagItemsActOnTheActiveWindow) {
    start();
    frmNotePad* first = active();
    frame().NewDocument();
    // The new document took over as the active one, so the first is brought back before an item of
    // the other window is triggered.
    frame().activateDocument(*first);
    settle();
    // The item belongs to the second window, yet the tags must go into the first, since the active
    // window decides and not the menu's owner.
    htmlItem(documentInSlot(2), "HTMLBold").trigger();
    EXPECT_EQ(first->textControl().text(), "<B></B>");
    EXPECT_EQ(documentInSlot(2)->textControl().text(), "");
}

TEST_F(HtmlMenu, ClipboardItemsAreTheEditMenusCommands) {
    start();
    frmNotePad* window = active();
    const std::pair<const char*, const char*> items[] = {
        {"HTMLCut", "mnuECut"}, {"HTMLCopy", "mnuECopy"}, {"HTMLPaste", "mnuEPaste"}};
    for (const auto& [name, editItem] : items) {
        // The spy has to be listening before the trigger. It shows that the clipboard item passes
        // through the window's own edit command, once.
        QSignalSpy edits(&item(window, editItem), &QAction::triggered);
        htmlItem(window, name).trigger();
        EXPECT_EQ(edits.count(), 1) << name;
    }
}

TEST_F(HtmlMenu, DialogItemsOpenTheirDialogs) {
    start();
    htmlItem(active(), "HTMLBT").trigger();
    htmlItem(active(), "HTMLImage").trigger();
    htmlItem(active(), "HTMLLink").trigger();
    // None was closed in between, so all three must be open side by side: opening one may not
    // block or replace another. They are looked up as children of the frame, and findChild gives
    // null for one that was not made.
    const QWidget* dialogs[] = {frame().findChild<Fnt*>(), frame().findChild<IMG*>(),
                                frame().findChild<Lnk*>()};
    const QStringList titles = {"Font Insert", "Insert Image", "Insert Link"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(dialogs[i], nullptr) << titles[i].toStdString();
        EXPECT_TRUE(dialogs[i]->isVisible());
        EXPECT_EQ(dialogs[i]->windowTitle(), titles[i]);
    }
}

} // namespace
} // namespace quillet::testing
