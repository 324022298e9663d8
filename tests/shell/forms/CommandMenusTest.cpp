#include "shell/forms/CommandMenus.h"
#include "support/FormFixture.h"

#include <QSignalSpy>

namespace quillet::testing {
namespace {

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
    catalog.addMenu(doc, "menuB", "B", {kMenuBar, 0, 20});
    catalog.addMenu(doc, "menuA", "A", {kMenuBar, 0, 10}).separatorBefore(3, "named");
    catalog.addMenu(doc, "sub", "Sub", {"menuA", 1, 15}).namingItsItem();
    catalog.addMenu(MenuOwner::Frame, "menuA", "frame's", {kMenuBar, 0, 5});
    catalog.add(doc, "late", "Late", {"menuA", 3, 10}, {}, count());
    catalog.add(doc, "second", "Second", {"menuA", 1, 20}, {}, count());
    catalog.add(doc, "first", "First", {"menuA", 1, 10}, {}, count());
    catalog.add(doc, "middle", "Middle", {"menuA", 2, 10}, {}, count());
    catalog.add(doc, "inner", "Inner", {"sub", 1, 10}, {}, count());
    catalog.add(MenuOwner::Frame, "elsewhere", "Frame's", {"menuA", 1, 1}, {}, count());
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
    catalog.addMenu(doc, "menu", "Menu", {kMenuBar, 0, 10});
    catalog
        .add(doc, "toggle", "Toggle", {"menu", 1, 10}, QKeySequence(Qt::Key_F9),
             [this](const CommandContext&) { marked = !marked; })
        .checkedWhen([this](const CommandContext&) { return marked; });
    catalog.add(doc, "whenMarked", "When marked", {"menu", 1, 20}, {}, count())
        .enabledWhen([this](const CommandContext&) { return marked; });
    catalog.addSameAs(doc, "alias", {"menu", 2, 10}, "toggle");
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
    QSignalSpy toggles(&toggle, &QAction::triggered);
    alias.trigger();
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_TRUE(marked);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_TRUE(whenMarked.isEnabled());

    marked = false;
    emit menus->menu("menu")->aboutToShow();
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_FALSE(whenMarked.isEnabled());
}

} // namespace
} // namespace quillet::testing
