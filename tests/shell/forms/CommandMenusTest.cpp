/*
 * Builds menus from a small CommandCatalog that each test fills in, then checks the actions that
 * come out. The catalog must be filled before build() is called, and start() comes first because
 * the command context asks for the frame. Test commands change runs or marked, and the declared
 * conditions read marked back, which shows when checks and enabling are brought up to date.
 */
#include "shell/forms/CommandMenus.h"
#include "support/FormFixture.h"

#include <QSignalSpy>

namespace quillet::testing {
namespace {

// A separator without a name comes out as " -" and a named one as "named -", so the two can be
// told apart in the expected lists.
QStringList describe(const QMenu* menu) {
    QStringList lines;
    for (const QAction* action : menu->actions())
        lines << action->objectName() + (action->isSeparator() ? " -" : " " + action->text());
    return lines;
}

class CommandMenusTest : public FormTest {
protected:
    CommandCatalog catalog;
    QWidget owner;
    int runs = 0;
    bool marked = false;

    std::unique_ptr<CommandMenus> build() {
        // The context is made by a function, so the frame is looked up when a context is asked
        // for. Its second part is null: the commands of these tests must not use it.
        return std::make_unique<CommandMenus>(catalog, MenuOwner::Document, owner, [this] {
            return CommandContext{frame(), nullptr};
        });
    }
    CommandAction count() {
        return [this](const CommandContext&) { ++runs; };
    }
};

TEST_F(CommandMenusTest, ItemsStandByGroupAndPositionWithSeparatorsBetweenGroups) {
    start();
    const auto doc = MenuOwner::Document;
    // The placement names the parent, the group and the position. In group 1 of menuA the submenu
    // at 15 falls between the commands at 10 and 20, although it is declared in another list; {3,
    // "named"} names the separator before group 3. The Frame entries share the name menuA but have
    // another owner, so they must not appear.
    catalog.menus = {{doc, "menuB", "B", {kMenuBar, 0, 20}},
                     {doc, "menuA", "A", {kMenuBar, 0, 10}, {{3, "named"}}},
                     {doc, "sub", "Sub", {"menuA", 1, 15}, {}, true},
                     {MenuOwner::Frame, "menuA", "frame's", {kMenuBar, 0, 5}}};
    catalog.commands = {
        {doc, "late", "Late", {"menuA", 3, 10}, {}, count()},
        {doc, "second", "Second", {"menuA", 1, 20}, {}, count()},
        {doc, "first", "First", {"menuA", 1, 10}, {}, count()},
        {doc, "middle", "Middle", {"menuA", 2, 10}, {}, count()},
        {doc, "inner", "Inner", {"sub", 1, 10}, {}, count()},
        {MenuOwner::Frame, "elsewhere", "Frame's", {"menuA", 1, 1}, {}, count()},
    };
    const auto menus = build();
    ASSERT_EQ(menus->barItems().size(), 2);
    EXPECT_EQ(menus->barItems()[0]->text(), "A");
    EXPECT_EQ(menus->barItems()[1]->text(), "B");
    EXPECT_EQ(describe(menus->menu("menuA")),
              (QStringList{"first First", "sub Sub", "second Second", " -", "middle Middle",
                           "named -", "late Late"}));
    EXPECT_EQ(describe(menus->menu("sub")), QStringList{"inner Inner"});
}

TEST_F(CommandMenusTest, ChecksAndEnablingFollowTheDeclarationsAfterEveryCommand) {
    start();
    const auto doc = MenuOwner::Document;
    catalog.menus = {{doc, "menu", "Menu", {kMenuBar, 0, 10}}};
    // Only "toggle" declares when it is checked, which makes it checkable; "whenMarked" declares
    // when it is enabled. "alias" has no caption or command and names "toggle" as its last value.
    catalog.commands = {
        {doc,
         "toggle",
         "Toggle",
         {"menu", 1, 10},
         QKeySequence(Qt::Key_F9),
         [this](const CommandContext&) { marked = !marked; },
         {},
         [this](const CommandContext&) { return marked; }},
        {doc,
         "whenMarked",
         "When marked",
         {"menu", 1, 20},
         {},
         count(),
         [this](const CommandContext&) { return marked; }},
        {doc, "alias", {}, {"menu", 2, 10}, {}, {}, {}, {}, "toggle"},
    };
    const auto menus = build();
    menus->refresh();
    QAction& toggle = child<QAction>(&owner, "toggle");
    QAction& whenMarked = child<QAction>(&owner, "whenMarked");
    EXPECT_TRUE(toggle.isCheckable());
    EXPECT_FALSE(whenMarked.isCheckable());
    EXPECT_FALSE(whenMarked.isEnabled());
    EXPECT_EQ(menus->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F9)});

    // The alias takes the caption of the item it stands for and runs it.
    QAction& alias = child<QAction>(&owner, "alias");
    EXPECT_EQ(alias.text(), "Toggle");
    // The spy shows that the alias triggers the other item itself.
    QSignalSpy toggles(&toggle, &QAction::triggered);
    alias.trigger();
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_TRUE(marked);
    // No refresh() is called here: running the command must have brought both items up to date.
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_TRUE(whenMarked.isEnabled());

    // This change happens outside any command, so the items stay out of date until the menu is
    // about to show.
    marked = false;
    emit menus->menu("menu")->aboutToShow();
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_FALSE(whenMarked.isEnabled());
}

} // namespace
} // namespace quillet::testing
