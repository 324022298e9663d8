/*
 * Checks that a CommandCatalog of declarations and a MenuTree of places together give the right Qt
 * menus. The tree fixes which groups a menu has and which names stand in each group, in order; the
 * catalog, filled by the tests, brings captions, shortcuts and handlers. CommandMenus joins the
 * two for one MenuOwner, so a test declares its entries, calls build() and then looks at the
 * actions by name. misplacedDeclarations() compares catalog and tree and returns one sentence per
 * fault, which lets the faulty cases be checked without ending the program.
 */
#include "shell/forms/CommandMenus.h"
#include "shell/forms/MenuPlaces.h"
#include "support/FormFixture.h"

#include <QSignalSpy>

namespace quillet::testing {
namespace {

// Gives one line per action: the object name, then the caption, or a dash for a separator. A
// separator without a name therefore reads " -", while one named "named" reads "named -".
QStringList describe(const QMenu* menu) {
    QStringList lines;
    for (const QAction* action : menu->actions())
        lines << action->objectName() + (action->isSeparator() ? " -" : " " + action->text());
    return lines;
}

// A group is known by its menu and its own name together, so a declaration that holds a group also
// tells which menu it goes to.
constexpr MenuGroup kFirst{"menuA", "first"};
constexpr MenuGroup kMiddle{"menuA", "middle"};
constexpr MenuGroup kLate{"menuA", "late"};
constexpr MenuGroup kInner{"sub", "inner"};
constexpr MenuGroup kOnly{"menu", "only"};
constexpr MenuGroup kAliases{"menu", "aliases"};
constexpr MenuGroup kPopupItems{"popup", "items"};

// The order of names inside a group is the order on screen. "sub" is listed as an entry of "menuA"
// and has groups of its own as well, which makes it a submenu. The third value of kLate names the
// separator drawn before that group. The frame's tree has a "menuA" too, so that a mix-up of the
// two owners would show.
const MenuTree kTree = {
    .document =
        {
            {kMenuBar, {{groups::kBar, {"menuA", "menuB", "menu"}}}},
            {kPopups, {{groups::kPopups, {"popup"}}}},
            {"menuA",
             {{kFirst, {"first", "sub", "second"}},
              {kMiddle, {"middle"}},
              {kLate, {"late"}, "named"}}},
            {"menuB", {}},
            {"sub", {{kInner, {"inner"}}}},
            {"menu", {{kOnly, {"toggle", "whenMarked"}}, {kAliases, {"alias"}}}},
            {"popup", {{kPopupItems, {"popupItem"}}}},
        },
    .frame =
        {
            {kMenuBar, {{groups::kBar, {"menuA"}}}},
            {"menuA", {{kFirst, {"elsewhere"}}}},
        },
};

class CommandMenusTest : public FormTest {
protected:
    // The menus a test builds are locals of its body, so they are destroyed before this catalog
    // and the owner widget that they were built on.
    CommandCatalog catalog{kTree};
    QWidget owner;
    int runs = 0;
    // State that the predicates of the tests read. It is changed by a command in one place and
    // directly in others, to tell the two ways of refreshing apart.
    bool marked = false;

    // The context is made anew whenever the callable runs, and it asks for the frame then. A test
    // has to call start() before it builds or triggers anything.
    std::unique_ptr<CommandMenus> build() {
        return std::make_unique<CommandMenus>(catalog, MenuOwner::Document, owner, [this] {
            return CommandContext{frame(), nullptr};
        });
    }
    CommandAction count() {
        return [this](const CommandContext&) { ++runs; };
    }
};

TEST_F(CommandMenusTest, EntriesStandInTheTreesOrderWhateverTheOrderOfDeclaring) {
    start();
    const auto doc = MenuOwner::Document;
    // The declarations come in a deliberately jumbled order, with entries before the menus that
    // hold them, so the order found below can come only from the tree.
    catalog.add(doc, "late", "Late", kLate, {}, count());
    catalog.addMenu(doc, "menuB", "B", groups::kBar);
    catalog.add(doc, "second", "Second", kFirst, {}, count());
    catalog.addMenu(doc, "menuA", "A", groups::kBar);
    catalog.addMenu(doc, "sub", "Sub", kFirst).namingItsItem();
    // The frame's "menuA" and its "elsewhere" share names or groups with the document's entries.
    // Neither may show up in menus built for MenuOwner::Document.
    catalog.addMenu(MenuOwner::Frame, "menuA", "frame's", groups::kBar);
    catalog.add(doc, "first", "First", kFirst, {}, count());
    catalog.add(doc, "middle", "Middle", kMiddle, {}, count());
    catalog.add(doc, "inner", "Inner", kInner, {}, count());
    catalog.add(MenuOwner::Frame, "elsewhere", "Frame's", kFirst, {}, count());
    catalog.addMenu(doc, "popup", "Popup", groups::kPopups);
    catalog.add(doc, "popupItem", "In the popup", kPopupItems, {}, count());
    EXPECT_EQ(misplacedDeclarations(catalog), std::vector<std::string>{});
    const auto menus = build();
    // The tree lists three menus for the bar, but "menu" is not declared in this test, so two
    // remain.
    ASSERT_EQ(menus->barItems().size(), 2);
    EXPECT_EQ(menus->barItems()[0]->text(), "A");
    EXPECT_EQ(menus->barItems()[1]->text(), "B");
    // Separators stand between groups only: none comes before "first" or after "late".
    EXPECT_EQ(describe(menus->menu("menuA")),
              (QStringList{"first First", "sub Sub", "second Second", " -", "middle Middle",
                           "named -", "late Late"}));
    EXPECT_EQ(describe(menus->menu("sub")), QStringList{"inner Inner"});
    ASSERT_NE(menus->menu("popup"), nullptr);
    EXPECT_EQ(describe(menus->menu("popup")), QStringList{"popupItem In the popup"});
    // A popup is found by its name like the other menus but must stay off the bar.
    EXPECT_FALSE(menus->barItems().contains(menus->menu("popup")->menuAction()));
}

TEST_F(CommandMenusTest, ChecksAndEnablingFollowTheDeclarationsAfterEveryCommand) {
    start();
    const auto doc = MenuOwner::Document;
    catalog.addMenu(doc, "menu", "Menu", groups::kBar);
    catalog
        .add(doc, "toggle", "Toggle", kOnly, QKeySequence(Qt::Key_F9),
             [this](const CommandContext&) { marked = !marked; })
        .checkedWhen([this](const CommandContext&) { return marked; });
    // This item has a condition for being enabled and none for being checked, so it must not
    // become checkable.
    catalog.add(doc, "whenMarked", "When marked", kOnly, {}, count())
        .enabledWhen([this](const CommandContext&) { return marked; });
    catalog.addSameAs(doc, "alias", kAliases, "toggle");
    const auto menus = build();
    menus->refresh();
    QAction& toggle = child<QAction>(&owner, "toggle");
    QAction& whenMarked = child<QAction>(&owner, "whenMarked");
    EXPECT_TRUE(toggle.isCheckable());
    EXPECT_FALSE(whenMarked.isCheckable());
    EXPECT_FALSE(whenMarked.isEnabled());
    // The alias stands for the same command but adds no second F9 to the list.
    EXPECT_EQ(menus->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F9)});

    // The alias takes the caption of the item it stands for and runs it.
    QAction& alias = child<QAction>(&owner, "alias");
    EXPECT_EQ(alias.text(), "Toggle");
    // Watching the original item shows that the alias triggers that item itself, once, instead of
    // calling the handler on its own.
    QSignalSpy toggles(&toggle, &QAction::triggered);
    alias.trigger();
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_TRUE(marked);
    // No refresh() is called here, so running the command must itself have brought both items up
    // to date.
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_TRUE(whenMarked.isEnabled());

    // The state now changes without a command. Opening the menu is the moment at which its items
    // have to catch up.
    marked = false;
    emit menus->menu("menu")->aboutToShow();
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_FALSE(whenMarked.isEnabled());
}

// The built items refer to their declarations, which must stay where they are as more come.
TEST_F(CommandMenusTest, ItemsStillRunTheirCommandsAfterManyLaterDeclarations) {
    start();
    const auto doc = MenuOwner::Document;
    catalog.addMenu(doc, "menu", "Menu", groups::kBar);
    catalog.add(doc, "toggle", "Toggle", kOnly, {}, count())
        .checkedWhen([this](const CommandContext&) { return marked; });
    const auto menus = build();
    // A thousand additions are enough to make a growing contiguous container move its elements,
    // which would leave references held by the built items dangling.
    for (int more = 0; more < 1000; ++more) {
        catalog.add(doc, "later", "Later", kOnly, {}, {});
        catalog.addMenu(doc, "laterMenu", "Later", groups::kBar);
    }
    // Qt flips a checkable action when it is triggered. With marked set to true, the predicate
    // agrees with that flip, so the item is still checked after the command.
    marked = true;
    child<QAction>(&owner, "toggle").trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(child<QAction>(&owner, "toggle").isChecked());
    EXPECT_EQ(menus->findItem("toggle"), &child<QAction>(&owner, "toggle"));
}

// One case of the table below: declare puts a single faulty entry into a catalog made for that
// case alone.
struct Misplaced {
    const char* what;
    std::function<void(CommandCatalog&)> declare;
    // The entry that is refused, and a part of the sentence that tells why.
    const char* refused;
    std::string fault;
};

TEST_F(CommandMenusTest, AnEntryWithoutAPlaceOfItsOwnIsToldAndLeftOut) {
    start();
    const auto doc = MenuOwner::Document;
    // Returns a function that declares the entry later, on the catalog it is given. The name is
    // captured as a pointer, which holds because the callers pass string literals.
    const auto item = [](const char* name,
                         MenuGroup group) -> std::function<void(CommandCatalog&)> {
        return [name, group](CommandCatalog& target) {
            target.add(MenuOwner::Document, name, "Misplaced", group, {}, {});
        };
    };
    // The last two cases use names the tree does know. "middle" belongs to another group of the
    // same menu, and "inner" is placed correctly but its menu "sub" is never declared.
    const std::vector<Misplaced> cases = {
        {"a misspelt menu", item("first", {"mnuA", "first"}), "first",
         R"("first" of the document window's menus names the menu "mnuA", which they do not have.)"},
        {"an unknown group", item("first", {"menuA", "last"}), "first",
         R"("first" of the document window's menus names the group "last", which menu "menuA" does not have.)"},
        {"a name its group does not list", item("stray", kFirst), "stray",
         R"("stray" of the document window's menus is not listed in group "first" of menu "menuA".)"},
        {"the group of another entry", item("middle", kFirst), "middle",
         R"("middle" of the document window's menus is not listed in group "first" of menu "menuA".)"},
        {"a menu no declaration makes", item("inner", kInner), "inner",
         R"("inner" of the document window's menus stands in menu "sub", which no declaration makes.)"},
    };
    for (const Misplaced& misplaced : cases) {
        SCOPED_TRACE(misplaced.what);
        CommandCatalog faulty{kTree};
        faulty.addMenu(doc, "menuA", "A", groups::kBar);
        misplaced.declare(faulty);
        EXPECT_EQ(misplacedDeclarations(faulty), std::vector<std::string>{misplaced.fault});
        QWidget window;
        // Building from a faulty catalog must still work: the entry is dropped and the menus are
        // made without it.
        CommandMenus menus(faulty, doc, window, [this] {
            return CommandContext{frame(), nullptr};
        });
        EXPECT_EQ(menus.findItem(misplaced.refused), nullptr);
        // The item must not exist under the window at all, since an action merely missing from
        // findItem() could still be there with its shortcut.
        EXPECT_EQ(window.findChild<QAction*>(QLatin1String(misplaced.refused)), nullptr);
    }
}

TEST_F(CommandMenusTest, TwoDeclarationsOfOnePlaceAreToldAndTheFirstIsKept) {
    start();
    const auto doc = MenuOwner::Document;
    catalog.addMenu(doc, "menuA", "A", groups::kBar);
    catalog.add(doc, "first", "First", kFirst, {}, count());
    // The second handler fails the test if it ever runs, so the trigger below proves which of the
    // two declarations was kept.
    catalog.add(doc, "first", "Again", kFirst, {}, [](const CommandContext&) { FAIL(); });
    EXPECT_EQ(misplacedDeclarations(catalog),
              std::vector<std::string>{
                  R"("first" of the document window's menus is declared twice in one place.)"});
    const auto menus = build();
    EXPECT_EQ(describe(menus->menu("menuA")), QStringList{"first First"});
    menus->findItem("first")->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(CommandMenusTest, ATreeListingANameTwiceOrAGroupUnderAnotherMenuIsTold) {
    start();
    // Two faults in the tree itself: kInner carries the menu "sub" but is listed under "menuA",
    // and "first" stands in two groups. The catalog stays empty, so both are found without any
    // declaration.
    const MenuTree faultyTree = {
        .document = {{kMenuBar, {{groups::kBar, {"menuA"}}}},
                     {"menuA", {{kFirst, {"first", "second"}}, {kInner, {"first"}}}}},
        .frame = {},
    };
    const CommandCatalog empty{faultyTree};
    EXPECT_EQ(
        misplacedDeclarations(empty),
        (std::vector<std::string>{
            R"(The group "inner" of menu "sub" is listed under menu "menuA" in the document window's menus.)",
            R"("first" is listed twice in the document window's menus.)"}));
}

TEST_F(CommandMenusTest, AFaultyPlaceStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a release build tells the fault on the log only";
#else
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    catalog.add(MenuOwner::Document, "first", "First", {"mnuA", "first"}, {}, {});
    EXPECT_DEATH(requirePlaces(catalog), "menu declarations have no place of their own");
#endif
}

TEST_F(CommandMenusTest, EveryDeclarationOfTheProgramHasAPlaceOfItsOwn) {
    start();
    // Checks the program's real catalog. A command added without a matching place in the tree
    // fails here, with the sentence that names it.
    EXPECT_EQ(misplacedDeclarations(frame().commands()), std::vector<std::string>{});
}

} // namespace
} // namespace quillet::testing
