/*
 * Checks which keys the menus answer to under two key schemes, which the tests switch by
 * triggering menu items of the active document window. keysOfItems reads the live actions into the
 * same map shape as the expected tables, so one comparison covers changed, missing and additional
 * keys alike. The desktop table is derived from the designed one, so only the differences are
 * written out. Some tests only read shortcuts; others send key presses, which need activate first
 * so that the window and its edit control have the focus. The last but one works on a bare edit
 * control with no frame.
 */
#include "support/FormFixture.h"

#include <Qsci/qscicommandset.h>

#include <QSignalSpy>
#include <QTest>

#include <map>

namespace quillet::testing {
namespace {

using ItemKeys = std::map<QString, QStringList>;

// Every item of the object's menus that answers to keys, with its keys, the shown one first.
ItemKeys keysOfItems(const QObject* owner) {
    // An action without keys makes no entry, because the inner loop never runs for it. The tables
    // therefore list only items with keys, and an item that gains a key unexpectedly shows up as
    // an additional entry.
    ItemKeys keys;
    for (const QAction* action : owner->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            keys[action->objectName()] << key.toString();
    return keys;
}

// Items of the same menus that answer to one key.
QStringList sharedKeys(const ItemKeys& items) {
    // The first item seen with a key becomes its owner, and each later one is reported against it.
    // If mnuESelectAll and mnuFSaveAs both had Ctrl+A, the map's name order would visit
    // mnuESelectAll first and the result would be "Ctrl+A mnuESelectAll mnuFSaveAs". An empty list
    // means that no key is used twice.
    std::map<QString, QString> owners;
    QStringList shared;
    for (const auto& [item, keys] : items)
        for (const QString& key : keys)
            if (const auto [place, added] = owners.emplace(key, item); !added)
                shared << key + " " + place->second + " " + item;
    return shared;
}

// The keys the program has always had.
const ItemKeys kDesignedKeys = {
    {"mnuFNew", {"Ctrl+N"}},
    {"mnuFOpen", {"Ctrl+O"}},
    {"mnuFClose", {"Ctrl+E"}},
    {"mnuFSave", {"Ctrl+S"}},
    {"mnuFSaveAs", {"Ctrl+A"}},
    {"mnuFPreview", {"F12"}},
    {"mnuEUndo", {"Ctrl+Z"}},
    {"mnuERedo", {"Ctrl+Y"}},
    {"mnuECut", {"Shift+Del"}},
    {"mnuECopy", {"Ctrl+C"}},
    {"mnuEPaste", {"Shift+Ins"}},
    {"mnuEDelete", {"Del"}},
    {"mnuSFind", {"F2"}},
    {"mnuSFindNext", {"F3"}},
    {"mnuSReplace", {"Ctrl+H"}},
    {"mnuSFindAll", {"Ctrl+Shift+F"}},
    {"mnuSFindInFiles", {"Ctrl+Shift+H"}},
    {"mnuEGoToLine", {"Ctrl+G"}},
    {"mnuEMatchingTag", {"Ctrl+Shift+M"}},
    {"mnuESelectElement", {"Ctrl+Shift+E"}},
    {"mnuECharRef", {"Ctrl+Shift+R"}},
    {"mnuECommentToggle", {"Ctrl+/"}},
    {"mnuEFindBar", {"Ctrl+F"}},
    {"mnuESelectNext", {"Ctrl+Alt+D"}},
    {"mnuELinesDuplicate", {"Ctrl+D"}},
    {"mnuELinesDelete", {"Ctrl+Shift+L"}},
    {"mnuELinesUp", {"Ctrl+Shift+Up"}},
    {"mnuELinesDown", {"Ctrl+Shift+Down"}},
    {"mnuELinesJoin", {"Ctrl+J"}},
    {"mnuELinesUpper", {"Ctrl+Shift+U"}},
    {"mnuELinesLower", {"Ctrl+U"}},
    {"CheckPageMenu", {"F7"}},
    {"mnuOZoomIn", {"Ctrl+=", "Ctrl++", "Ctrl+Shift+=", "Ctrl+Shift++", "Ctrl+Num++"}},
    {"mnuOZoomOut", {"Ctrl+-", "Ctrl+Num+-"}},
    {"mnuONormalSize", {"Ctrl+0"}},
    {"mnuOLivePreview", {"Ctrl+F12"}},
    {"mnuWNext", {"Ctrl+Tab", "Ctrl+PgDown"}},
    {"mnuWPrevious", {"Ctrl+Shift+Tab", "Ctrl+Shift+Backtab", "Ctrl+PgUp"}},
    {"QLHelp", {"F1"}},
};

// Where the desktop scheme differs from the designed one.
ItemKeys desktopKeys() {
    // Works on a copy, so the designed table stays intact for the tests that switch back. Ctrl+A
    // moves from mnuFSaveAs to mnuESelectAll, which has no entry in the designed table because it
    // has no key there.
    ItemKeys keys = kDesignedKeys;
    keys["mnuFClose"] = {"Ctrl+W"};
    keys["mnuFSaveAs"] = {"Ctrl+Shift+S"};
    keys["mnuERedo"] = {"Ctrl+Shift+Z", "Ctrl+Y"};
    keys["mnuESelectAll"] = {"Ctrl+A"};
    // Erased rather than set to an empty list, since keysOfItems makes no entry for an item
    // without keys and the maps would otherwise differ.
    keys.erase("mnuSFind");
    return keys;
}

class KeySchemes : public FormTest {
protected:
    // Goes through the menu item of the window that is active at the call, so a document window
    // must be open.
    void useKeys(const char* schemeItem) { item(active(), schemeItem).trigger(); }
    void activate() {
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
        Text1(active()).setFocus();
    }
    // Looks up the active window anew at each call, so after a window closes the next key goes to
    // the one that took its place.
    void press(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&Text1(active()), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(KeySchemes, TheDesignedSchemeIsTodaysKeysExactlyAndTheFramesOwnStayAsTheyWere) {
    start();
    EXPECT_EQ(keysOfItems(active()), kDesignedKeys);
    const ItemKeys frameKeys = {{"mnuFOpen", {"Ctrl+O"}}, {"QuilletHelp", {"F1"}}};
    ItemKeys frameOwn;
    // Only the shown key of these two items is compared; further keys on them would not be noticed
    // here.
    for (const QString& name : {QStringLiteral("mnuFOpen"), QStringLiteral("QuilletHelp")})
        frameOwn[name] = QStringList{frameItem(name).shortcut().toString()};
    EXPECT_EQ(frameOwn, frameKeys);
    EXPECT_TRUE(item(active(), "mnuOKeysDesigned").isChecked());
    EXPECT_FALSE(item(active(), "mnuOKeysDesktop").isChecked());
}

TEST_F(KeySchemes, InEachSchemeNoTwoItemsShareAKeyAndTheMenusShowTheKeysInUse) {
    start();
    EXPECT_EQ(sharedKeys(keysOfItems(active())), QStringList{});
    useKeys("mnuOKeysDesktop");
    EXPECT_EQ(keysOfItems(active()), desktopKeys());
    EXPECT_EQ(sharedKeys(keysOfItems(active())), QStringList{});
    EXPECT_EQ(item(active(), "mnuFSaveAs").shortcut().toString(), "Ctrl+Shift+S");
    // The map comparison above cannot tell an item without keys from one that is gone; this shows
    // that mnuSFind is still there with no key.
    EXPECT_EQ(item(active(), "mnuSFind").shortcut().toString(), "");
    // Going back must also remove what the desktop scheme added, such as Ctrl+A on mnuESelectAll,
    // and give F2 back to mnuSFind.
    useKeys("mnuOKeysDesigned");
    EXPECT_EQ(keysOfItems(active()), kDesignedKeys);
}

// The edit control's own commands never take a key the menus answer to.
TEST_F(KeySchemes, TheEditControlLeavesTheKeysOfEitherSchemeToTheMenus) {
    start();
    QsciCommandSet* own = Text1(active()).standardCommands();
    // Desktop comes first so that the designed scheme is tested after a real switch and not just
    // in its starting state.
    for (const char* scheme : {"mnuOKeysDesktop", "mnuOKeysDesigned"}) {
        useKeys(scheme);
        SCOPED_TRACE(scheme);
        // Ctrl+A belongs to a menu item in both schemes, though to a different one in each, so the
        // control must not have it in either.
        const int controlA = QKeyCombination(Qt::CTRL, Qt::Key_A).toCombined();
        EXPECT_EQ(own->boundTo(controlA), nullptr);
        for (const auto& [name, keys] : keysOfItems(active()))
            for (const QString& key : keys)
                EXPECT_EQ(own->boundTo(QKeySequence(key)[0].toCombined()), nullptr)
                    << qPrintable(key);
    }
}

TEST_F(KeySchemes, DesktopKeysRunTheirCommandsAndTheDesignedOnesComeBack) {
    start();
    activate();
    TextControl& text = activeText();
    text.setText("one two");
    useKeys("mnuOKeysDesktop");

    press(Qt::Key_A, Qt::ControlModifier);
    // The text has 7 characters, so this is all of it; the empty save requests show that
    // mnuFSaveAs did not run as well.
    EXPECT_EQ(text.selLength(), 7);
    EXPECT_TRUE(services.dialog.saveRequests.empty());

    // Inserting at the end and undoing leaves one step for the redo key to bring back.
    text.setSelStart(7);
    text.setSelText("!");
    text.undo();
    ASSERT_EQ(text.text(), "one two");
    settle();
    // The spy shows that the key arrived through the menu item; the text alone would not tell that
    // from a redo by the edit control itself.
    QSignalSpy redos(&item(active(), "mnuERedo"), &QAction::triggered);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(redos.count(), 1);
    EXPECT_EQ(text.text(), "one two!");

    QSignalSpy finds(&item(active(), "mnuSFind"), &QAction::triggered);
    press(Qt::Key_F2, Qt::NoModifier);
    EXPECT_EQ(finds.count(), 0);

    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(services.dialog.saveRequests.size(), 1u);

    useKeys("mnuOKeysDesigned");
    press(Qt::Key_A, Qt::ControlModifier);
    // The requests add up over the test: one from Ctrl+Shift+S in the desktop scheme, and now one
    // from Ctrl+A.
    EXPECT_EQ(services.dialog.saveRequests.size(), 2u);
    press(Qt::Key_F2, Qt::NoModifier);
    EXPECT_EQ(finds.count(), 1);
}

// The frame's windows close on Ctrl+W of their own; in the desktop scheme the menu's Close
// answers to it, once.
TEST_F(KeySchemes, CtrlWClosesOneWindowInEitherSchemeAndCtrlEOnlyInTheDesigned) {
    start();
    // With the window from start this makes four. The expected counts are then 3 after Ctrl+W, 2
    // after Ctrl+E, still 2 after Ctrl+E in the desktop scheme, 1 after its Ctrl+W and 0 at the
    // end.
    for (int k = 0; k < 3; ++k)
        frame().NewDocument();
    activate();
    press(Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_EQ(captions().size(), 3u);
    press(Qt::Key_E, Qt::ControlModifier);
    settle();
    EXPECT_EQ(captions().size(), 2u);
    useKeys("mnuOKeysDesktop");
    activate();
    press(Qt::Key_E, Qt::ControlModifier);
    settle();
    EXPECT_EQ(captions().size(), 2u);
    QSignalSpy closes(&item(active(), "mnuFClose"), &QAction::triggered);
    press(Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_EQ(closes.count(), 1);
    // One window fewer, not two: the key must not be handled both by the menu item and by the
    // window itself.
    EXPECT_EQ(captions().size(), 1u);
    useKeys("mnuOKeysDesigned");
    activate();
    press(Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_EQ(closes.count(), 1);
    EXPECT_TRUE(captions().empty());
}

// A key released for one scheme's menus is the control's own again once no menu takes it.
TEST(EditControlKeys, AKeyReleasedOnceComesBackWhenNoLongerNamed) {
    ScintillaEditor editor;
    QsciCommandSet* own = editor.standardCommands();
    const QKeySequence controlL(Qt::CTRL | Qt::Key_L);
    const int key = controlL[0].toCombined();
    QsciCommand* lineCut = own->boundTo(key);
    // Without a command here at the start, the last comparison would hold for two null pointers
    // and prove nothing.
    ASSERT_NE(lineCut, nullptr);
    editor.releaseKeys({controlL});
    EXPECT_EQ(own->boundTo(key), nullptr);
    // Each call names the whole set of released keys. Ctrl+L is not in this one, so it returns to
    // the same command that had it before.
    editor.releaseKeys({QKeySequence(Qt::Key_F2)});
    EXPECT_EQ(own->boundTo(key), lineCut);
}

TEST_F(KeySchemes, TheChoiceHoldsForEveryWindowAndTheNextStart) {
    start();
    frmNotePad* first = active();
    frame().NewDocument();
    useKeys("mnuOKeysDesktop");
    EXPECT_EQ(services.settings.get("Options", "Keyboard"), "Desktop");
    // The choice was made in the second window; the first must follow without being active.
    EXPECT_EQ(keysOfItems(first), desktopKeys());
    frame().NewDocument();
    EXPECT_EQ(keysOfItems(active()), desktopKeys());
    active()->refreshCommands();
    EXPECT_TRUE(item(active(), "mnuOKeysDesktop").isChecked());
    EXPECT_FALSE(item(active(), "mnuOKeysDesigned").isChecked());

    // The settings belong to the fixture's services and outlive the frame, so the new frame finds
    // the stored choice.
    frame_.reset();
    start();
    EXPECT_EQ(keysOfItems(active()), desktopKeys());
}

} // namespace
} // namespace quillet::testing
