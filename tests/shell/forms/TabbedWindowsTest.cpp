/*
 * Checks the choice between free windows and tabs in the document area. The menu item switches the
 * mode and saves the choice, and the next start reads it. In tabbed mode the tests look at labels,
 * tips and change marks, close tabs with the mouse, and move through them by key. They also go
 * back to free windows, where the sub windows must be the same objects in their former states.
 * Four windows are usual: the empty one of the start and the three of openThree().
 */
#include "shell/Captions.h"
#include "shell/FileModule.h"
#include "support/FormFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTabBar>
#include <QTest>

namespace quillet::testing {
namespace {

class TabbedWindows : public FormTest {
protected:
    QMdiArea& area() { return child<QMdiArea>(&frame(), "mdiArea"); }
    // QMdiArea has a tab bar only in tabbed mode, so this is for use after turnTabsOn(). It is
    // looked up at each call, as the bar does not outlast a change of mode.
    QTabBar& tabs() { return child<QTabBar>(&area(), "documentTabs"); }
    QStringList tabTexts() {
        QStringList texts;
        for (int i = 0; i < tabs().count(); ++i)
            texts << tabs().tabText(i);
        return texts;
    }
    std::string file(const std::string& name, const std::string& text = "text\r\n") {
        const std::string path = home.file(name);
        writeFileBytes(path, text);
        return path;
    }
    std::string captionOf(const std::string& name) { return captionForPath(home.file(name)); }
    // Three files open, the last one active.
    void openThree() {
        // Together with the empty window of the start these take places 1, 2 and 3, in the order
        // of the list.
        for (const char* name : {"one.html", "two.txt", "three.htm"})
            frame().LoadFileIntoDocument(file(name));
        settle();
    }
    void turnTabsOn() {
        // The menu item is a toggle, so a call while tabs are on would turn them off.
        item(active(), "mnuOTabbedWindows").trigger();
        settle();
    }
    void middleClickTab(int index) {
        // The click goes to the middle of the tab, away from its close button at the side.
        QTest::mouseClick(&tabs(), Qt::MiddleButton, Qt::NoModifier,
                          tabs().tabRect(index).center());
        settle();
    }
};

TEST_F(TabbedWindows, AreOffUntilTurnedOnAndTheChoiceIsKept) {
    start();
    EXPECT_EQ(area().viewMode(), QMdiArea::SubWindowView);
    EXPECT_FALSE(item(active(), "mnuOTabbedWindows").isChecked());
    turnTabsOn();
    EXPECT_EQ(area().viewMode(), QMdiArea::TabbedView);
    // The setting is written when the item is chosen, not at the end, so the frame can be dropped
    // below without a close and the next one still starts with tabs.
    EXPECT_EQ(services.settings.get("Options", "TabbedWindows"), "1");
    EXPECT_TRUE(area().tabsClosable());
    EXPECT_TRUE(area().tabsMovable());

    // The next start shows tabs at once.
    frame_.reset();
    start();
    EXPECT_EQ(area().viewMode(), QMdiArea::TabbedView);
    item(active(), "mnuOTabbedWindows").trigger();
    EXPECT_EQ(area().viewMode(), QMdiArea::SubWindowView);
    EXPECT_EQ(services.settings.get("Options", "TabbedWindows"), "0");
}

TEST_F(TabbedWindows, ATabShowsTheFileNameItsPathAsTipAndAMarkWhileChanged) {
    start();
    openThree();
    turnTabsOn();
    // The files were opened before the tabs were turned on, so this covers labels for windows that
    // already exist; the new window below covers the other order.
    EXPECT_EQ(tabTexts(), QStringList({"Untitled", "ONE.HTML", "TWO.TXT", "THREE.HTM"}));
    EXPECT_EQ(tabs().tabToolTip(2), QString::fromStdString(home.file("two.txt")));

    frmNotePad* two = frame().notePads()[2];
    frame().activateDocument(*two);
    // The mark has to appear on the edit and go again on the save, without a change of the active
    // tab.
    two->textControl().setSelText("more ");
    settle();
    EXPECT_EQ(tabs().tabText(2), "TWO.TXT *");
    two->Save();
    settle();
    EXPECT_EQ(tabs().tabText(2), "TWO.TXT");

    // Save As names the tab anew, and a window opened later gets its label at once.
    services.dialog.saveAnswers.push_back(home.file("renamed.txt"));
    two->SaveAs();
    frame().NewDocument();
    settle();
    // The renamed file keeps its place, third of the tabs. The new window is the fifth, which
    // gives the 5 in its caption.
    EXPECT_EQ(tabTexts(),
              QStringList({"Untitled", "ONE.HTML", "RENAMED.TXT", "THREE.HTM", "Untitled:5"}));
}

TEST_F(TabbedWindows, TheMiddleButtonClosesATabThroughTheWindowsCloseQuestion) {
    start();
    openThree();
    turnTabsOn();
    // one.html is changed while three.htm is in front, so the middle button has to act on the tab
    // under the mouse and not on the active one.
    frmNotePad* one = frame().notePads()[1];
    one->textControl().setSelText("changed");
    settle();

    services.messageBox.answers = {MessageAnswer::Cancel};
    middleClickTab(1);
    ASSERT_EQ(services.messageBox.texts(),
              std::vector<std::string>{closeQuestion(captionOf("one.html"))});
    // Cancel keeps the window: still four, and one question asked.
    EXPECT_EQ(captions().size(), 4U);

    // The same click again, now answered with No, gives the change up and closes the tab.
    services.messageBox.answers = {MessageAnswer::No};
    middleClickTab(1);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"Untitled", captionOf("two.txt"), captionOf("three.htm")}));
    // A tab's own close button goes the same way.
    auto* close =
        tabs().tabButton(0, static_cast<QTabBar::ButtonPosition>(tabs().style()->styleHint(
                                QStyle::SH_TabBar_CloseButtonPosition, nullptr, &tabs())));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    settle();
    EXPECT_EQ(captions(), (std::vector<std::string>{captionOf("two.txt"), captionOf("three.htm")}));
    EXPECT_EQ(tabTexts(), QStringList({"TWO.TXT", "THREE.HTM"}));
}

TEST_F(TabbedWindows, TileCascadeAndArrangeIconsWaitForWindows) {
    start();
    openThree();
    const char* arrangements[] = {"mnuWCascade", "mnuWTile", "mnuWArrange"};
    frmNotePad* window = active();
    // The state of the items is brought up to date only when asked for, so each check below
    // follows a call of this after the mode has changed.
    window->refreshCommands();
    for (const char* name : arrangements)
        EXPECT_TRUE(item(window, name).isEnabled()) << name;
    turnTabsOn();
    window->refreshCommands();
    for (const char* name : arrangements)
        EXPECT_FALSE(item(window, name).isEnabled()) << name;
    item(window, "mnuOTabbedWindows").trigger();
    settle();
    window->refreshCommands();
    for (const char* name : arrangements)
        EXPECT_TRUE(item(window, name).isEnabled()) << name;
    // Tile still gives full-width windows one above the other.
    item(window, "mnuWTile").trigger();
    settle();
    const QList<QMdiSubWindow*> subs = area().subWindowList();
    ASSERT_EQ(subs.size(), 4);
    for (QMdiSubWindow* sub : subs)
        EXPECT_EQ(sub->width(), area().viewport()->width());
}

// Tabs on and off again give back the windows as they were: the maximised one maximised, a
// minimised one minimised and the others in their places.
TEST_F(TabbedWindows, TurnedOffTheWindowsComeBackAsTheyWere) {
    start();
    openThree();
    // The pointers are kept over both changes of mode, so the test also needs the sub windows to
    // be the same objects afterwards. Index 0 is the empty window, which is not checked here.
    const QList<QMdiSubWindow*> subs = area().subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 4);
    // Made a normal window first, so that setGeometry() sets the place it has when neither
    // maximised nor minimised.
    subs[1]->showNormal();
    subs[1]->setGeometry(10, 20, 300, 200);
    subs[2]->showMinimized();
    // The active window is maximised last, after the other two have their states, since activating
    // another one later could change them.
    area().setActiveSubWindow(subs[3]);
    subs[3]->showMaximized();
    settle();
    turnTabsOn();
    item(active(), "mnuOTabbedWindows").trigger();
    settle();
    EXPECT_EQ(area().viewMode(), QMdiArea::SubWindowView);
    EXPECT_EQ(area().currentSubWindow(), subs[3]);
    EXPECT_TRUE(subs[3]->isMaximized());
    // The flag alone could be set on a window of the wrong size, so its place is compared with the
    // whole viewport.
    EXPECT_EQ(subs[3]->geometry(), area().viewport()->rect());
    EXPECT_TRUE(subs[2]->isMinimized());
    EXPECT_FALSE(subs[1]->isMaximized());
    EXPECT_EQ(subs[1]->geometry(), QRect(10, 20, 300, 200));
}

// Both ways of going round, in both modes; a tab dragged elsewhere changes the order.
TEST_F(TabbedWindows, CtrlTabAndCtrlPageKeysGoThroughTheWindowsInOrder) {
    start();
    openThree();
    frame().activateWindow();
    // Without the focus of an active window the keys would not reach the editor and its shortcuts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Text1(active()) is looked up at each press, because the press before has moved to
        // another window.
        QTest::keyClick(&Text1(active()), key, modifiers);
        settle();
        return QString::fromStdString(active()->caption());
    };
    const QString one = QString::fromStdString(captionOf("one.html"));
    const QString two = QString::fromStdString(captionOf("two.txt"));
    const QString three = QString::fromStdString(captionOf("three.htm"));
    for (const bool tabbed : {false, true}) {
        SCOPED_TRACE(tabbed ? "tabs" : "windows");
        if (tabbed)
            turnTabsOn();
        // Each round begins at one.html, so both modes expect the same row: two, three, round the
        // end to Untitled, back round it to three, then two and one.
        frame().activateDocument(*frame().documentWindows()[1]);
        settle();
        EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), two);
        EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), three);
        EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), "Untitled");
        EXPECT_EQ(press(Qt::Key_PageUp, Qt::ControlModifier), three);
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift, so both forms are pressed.
        EXPECT_EQ(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), two);
        EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier), one);
    }
    // The text is left alone by every one of those keys.
    for (frmNotePad* window : frame().notePads())
        EXPECT_FALSE(window->isChanged()) << window->caption();

    // The last tab, three.htm, goes to the front.
    tabs().moveTab(3, 0);
    settle();
    EXPECT_EQ(tabTexts(), QStringList({"THREE.HTM", "Untitled", "ONE.HTML", "TWO.TXT"}));
    // Place 3 is now two.txt, as documentWindows() follows the order of the tabs. From this last
    // place Ctrl+Tab goes round to three.htm, the new first tab, and then on to Untitled.
    frame().activateDocument(*frame().documentWindows()[3]);
    settle();
    EXPECT_EQ(QString::fromStdString(active()->caption()), two);
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), three);
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), "Untitled");
}

} // namespace
} // namespace quillet::testing
