/*
 * Drives the window, toolbar, help and about commands through menu items and key events, then
 * reads the outcome from geometry, visibility and check marks. Some commands exist both in a
 * document window's menu and in the frame's own, and tests use both to show that they agree.
 * Layout is measured on the QMdiSubWindow around each document, against the viewport of the MDI
 * area. Many checks follow a settle(), so that layout and activation have caught up with the
 * command.
 */
#include "about/forms/about.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace quillet::testing {
namespace {

class WindowCommands : public FormTest {
protected:
    QWidget& toolbar() { return child<QWidget>(&frame(), "picToolbar"); }
    QMdiArea& area() { return child<QMdiArea>(&frame(), "mdiArea"); }
};

// A document is the widget inside its QMdiSubWindow; place, size and the minimised or maximised
// state belong to the outer one. The result is null if the parent is no such window.
QMdiSubWindow* subWindowOf(frmNotePad* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

// topLevelWidgets() lists hidden widgets too, so a box that is closed but not yet destroyed has to
// be passed over. Null means that no box is showing.
about* openAboutBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<about*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

TEST_F(WindowCommands, ToolbarToggledFromADocumentWindowHidesItAndBothCheckMarksFollow) {
    start();
    frmNotePad* window = active();
    const int areaHeight = area().height();

    // The menu isn't opened here; emitting its signal by hand runs what opening it would, which
    // sets the check mark right.
    emit child<QMenu>(window, "mnuOptions").aboutToShow();
    EXPECT_TRUE(item(window, "mnuOToolbar").isChecked());
    item(window, "mnuOToolbar").trigger();
    settle();
    EXPECT_TRUE(toolbar().isHidden());
    EXPECT_FALSE(item(window, "mnuOToolbar").isChecked());
    EXPECT_FALSE(frameItem("mnuOToolbar").isChecked());
    // A hidden widget keeps its last size, so the strip's height can still be read: the area must
    // have gained exactly that much.
    EXPECT_EQ(area().height(), areaHeight + toolbar().height());

    // Another window's item is set right when its menu opens; choosing it shows the strip again.
    frame().NewDocument();
    frmNotePad* other = active();
    emit child<QMenu>(other, "mnuOptions").aboutToShow();
    EXPECT_FALSE(item(other, "mnuOToolbar").isChecked());
    item(other, "mnuOToolbar").trigger();
    settle();
    EXPECT_FALSE(toolbar().isHidden());
    EXPECT_TRUE(frameItem("mnuOToolbar").isChecked());
    EXPECT_EQ(area().height(), areaHeight);
}

TEST_F(WindowCommands, ToolbarToggledFromTheFramesOwnMenu) {
    start();
    closeWindow(active());
    emit frameMenu("mnuOptions").aboutToShow();
    EXPECT_TRUE(frameItem("mnuOToolbar").isChecked());
    frameItem("mnuOToolbar").trigger();
    EXPECT_TRUE(toolbar().isHidden());
    emit frameMenu("mnuOptions").aboutToShow();
    EXPECT_FALSE(frameItem("mnuOToolbar").isChecked());
    frameItem("mnuOToolbar").trigger();
    EXPECT_FALSE(toolbar().isHidden());
}

TEST_F(WindowCommands, ControlBOpensHtmlEditOnlyForCaptionsEndingInHtmOrTml) {
    start();
    frmNotePad* window = active();
    // Case counts: captions ending in HTM or TML get the HTML menu, while index.html in small
    // letters gets Edit. A caption without a path is judged in the same way.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\WEB\\INDEX.HTML", "mnuHTML"}, {"C:\\WEB\\INDEX.HTM", "mnuHTML"},
        {"Untitled.HTML", "mnuHTML"},       {"C:\\NOTES.TXT", "mnuEdit"},
        {"Untitled:2", "mnuEdit"},          {"C:\\WEB\\index.html", "mnuEdit"},
    };
    for (const auto& [caption, menu] : cases) {
        SCOPED_TRACE(caption);
        window->setCaption(caption);
        EXPECT_EQ(window->controlBMenu(), &child<QMenu>(window, menu));
    }
}

TEST_F(WindowCommands, ControlBPopsTheMenuUpAndLeavesTheTextAlone) {
    start();
    frmNotePad* window = active();
    TextControl& text = window->textControl();
    QMenu& edit = child<QMenu>(window, "mnuEdit");
    QMenu& html = child<QMenu>(window, "mnuHTML");
    text.setText("ab");
    // With the caret between the two letters, both an inserted character and a moved caret would
    // show in the last checks.
    text.setSelStart(1);

    window->setCaption("C:\\NOTES.TXT");
    // keyClick has to return while the menu is still open, so the menu must not wait in an event
    // loop of its own.
    QTest::keyClick(&Text1(window), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(edit.isVisible());
    EXPECT_FALSE(html.isVisible());
    edit.hide();

    window->setCaption("C:\\WEB\\INDEX.HTM");
    QTest::keyClick(&Text1(window), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(html.isVisible());
    html.hide();

    EXPECT_EQ(text.text(), "ab");
    EXPECT_EQ(text.selStart(), 1);
}

// Ctrl+B is typed, so its menu opens where the typing is, not at a pointer resting elsewhere.
TEST_F(WindowCommands, ControlBOpensTheMenuBelowTheCaretWhereverThePointerRests) {
    start();
    frmNotePad* window = active();
    ScintillaEditor& editor = Text1(window);
    window->textControl().setText("one\r\ntwo\r\nthree");
    QMenu& edit = child<QMenu>(window, "mnuEdit");
    // Room on the screen below the text for the whole Edit menu, which the platform would
    // otherwise lift to fit.
    frame().move(frame().x(), 0);
    settle();
    QCursor::setPos(frame().screen()->geometry().bottomRight() - QPoint(1, 1));
    const QRect editorOnScreen(editor.viewport()->mapToGlobal(QPoint(0, 0)),
                               editor.viewport()->size());
    std::vector<QPoint> opened;
    // Offset 12 is behind the "th" of the third line: 5 bytes for each of the first two lines with
    // its break, then 2.
    for (const long caret : {0L, 12L}) {
        SCOPED_TRACE(caret);
        window->textControl().setSelStart(caret);
        QTest::keyClick(&editor, Qt::Key_B, Qt::ControlModifier);
        // This must be an assertion: it leaves the test before a missing second entry of opened
        // could be read below.
        ASSERT_TRUE(edit.isVisible());
        EXPECT_TRUE(editorOnScreen.contains(edit.pos())) << edit.pos().x() << "," << edit.pos().y();
        opened.push_back(edit.pos());
        edit.hide();
    }
    // The caret two lines and two characters further on: the menu follows it.
    const int lineHeight =
        static_cast<int>(editor.SendScintilla(ScintillaEditor::SCI_TEXTHEIGHT, 0UL));
    EXPECT_EQ(opened[1].y() - opened[0].y(), 2 * lineHeight);
    EXPECT_GT(opened[1].x(), opened[0].x());
}

TEST_F(WindowCommands, TileGivesThreeFullWidthWindowsStacked) {
    start();
    frame().NewDocument();
    frame().NewDocument();
    // Tiling has to take a maximised window back to normal first, or it would go on covering the
    // others.
    subWindowOf(active())->showMaximized();
    item(active(), "mnuWTile").trigger();
    settle();

    const QSize size = area().viewport()->size();
    QList<QRect> places;
    for (frmNotePad* window : frame().notePads()) {
        EXPECT_FALSE(subWindowOf(window)->isMaximized());
        places << subWindowOf(window)->geometry();
    }
    std::sort(places.begin(), places.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    ASSERT_EQ(places.size(), 3);
    // Each row must begin where the one above ended. QRect::bottom() is the last pixel row inside,
    // hence the + 1: top 0 and height 133 give bottom 132 and the next top 133. A viewport 400
    // high leaves one pixel over after division by three, which the tolerance of 1 allows for.
    int top = 0;
    for (const QRect& place : places) {
        EXPECT_EQ(place.left(), 0);
        EXPECT_EQ(place.width(), size.width());
        EXPECT_EQ(place.top(), top);
        EXPECT_NEAR(place.height(), size.height() / 3, 1);
        top = place.bottom() + 1;
    }
    EXPECT_EQ(top, size.height());
    // The active window takes the top row.
    EXPECT_EQ(subWindowOf(active())->geometry().top(), 0);
}

TEST_F(WindowCommands, TileLeavesTheIconsRowFreeAndArrangeIconsLinesThemUp) {
    start();
    frame().NewDocument();
    frame().NewDocument();
    QMdiSubWindow* icon = subWindowOf(documentInSlot(1));
    icon->showMinimized();
    settle();
    // Moved off its place, so that arranging has something to put right; the icon belongs in the
    // bottom left corner.
    icon->move(40, 10);
    item(active(), "mnuWArrange").trigger();
    const QSize size = area().viewport()->size();
    EXPECT_EQ(icon->geometry().topLeft(), QPoint(0, size.height() - icon->height()));

    item(active(), "mnuWTile").trigger();
    for (int slot : {2, 3}) {
        const QRect place = subWindowOf(documentInSlot(slot))->geometry();
        EXPECT_EQ(place.width(), size.width());
        EXPECT_LE(place.bottom(), icon->geometry().top());
    }
    EXPECT_TRUE(icon->isMinimized());
}

// Each window stands one caption lower and further right than the one behind it, so every
// caption shows, and all keep room for their text.
TEST_F(WindowCommands, CascadeShowsEveryCaptionAndKeepsTheWindowsLarge) {
    start();
    frame().NewDocument();
    frame().NewDocument();
    subWindowOf(active())->showMaximized();
    item(active(), "mnuWCascade").trigger();
    settle();

    const QSize size = area().viewport()->size();
    QList<QMdiSubWindow*> backToFront = area().subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(backToFront.size(), 3);
    EXPECT_EQ(backToFront.back(), subWindowOf(active()));
    const int step = backToFront[1]->geometry().top() - backToFront[0]->geometry().top();
    // The inner widget's top equals the height of the border and caption above it, so a step at
    // least that large leaves the caption behind uncovered.
    EXPECT_GE(step, backToFront[0]->widget()->geometry().top());
    for (qsizetype i = 0; i < backToFront.size(); ++i) {
        const QRect place = backToFront[i]->geometry();
        SCOPED_TRACE(i);
        EXPECT_FALSE(backToFront[i]->isMaximized());
        EXPECT_EQ(place.topLeft(), QPoint(i * step, i * step));
        // The windows are offset by 0, 1 and 2 steps, so taking off 2 steps lets the last one end
        // at the viewport's corner: with 600 by 400 and a step of 30, each is 540 by 340 and the
        // last starts at 60, 60.
        EXPECT_EQ(place.size(), size - QSize(2 * step, 2 * step));
        EXPECT_GT(backToFront[i]->widget()->height(), size.height() / 2);
    }
}

TEST_F(WindowCommands, ResizeAfterMinimiseFitsTheTextAgainOnRestore) {
    start();
    frmNotePad* window = active();
    ScintillaEditor& editor = Text1(window);
    QMdiSubWindow* sub = subWindowOf(window);
    sub->resize(300, 200);
    settle();
    EXPECT_EQ(editor.geometry(), window->rect());
    const QRect before = editor.geometry();

    // Minimising shrinks the sub-window to little more than its caption; the text must keep its
    // geometry and not be fitted to that.
    sub->showMinimized();
    settle();
    EXPECT_EQ(editor.geometry(), before);

    sub->showNormal();
    sub->resize(420, 260);
    settle();
    EXPECT_FALSE(editor.isHidden());
    EXPECT_EQ(editor.geometry(), window->rect());
    EXPECT_GT(editor.width(), before.width());
}

TEST_F(WindowCommands, HelpOpensTheHelpFileAtItsContentsFromBothMenus) {
    start();
    item(active(), "QLHelp").trigger();
    closeWindow(active());
    frameItem("QuilletHelp").trigger();
    // Both menus must ask for the same topic of the same file, with one request each.
    const std::pair<std::string, std::string> request{home.file("ql.hlp"), "CONTENTS"};
    EXPECT_EQ(services.dialog.helpRequests, (std::vector{request, request}));
    EXPECT_EQ(frameItem("QuilletHelp").shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(frame().documentWindows().size(), 0);
}

TEST_F(WindowCommands, TheTextGettingTheFocusIsAnnounced) {
    start();
    frame().NewDocument();
    frmNotePad* second = active();
    QSignalSpy focused(second, &frmNotePad::textFocused);
    frame().activateDocument(*documentInSlot(1));
    settle();
    // Earlier activations may have announced the focus already, so only the growth from here on
    // counts.
    const int before = static_cast<int>(focused.count());
    frame().activateDocument(*second);
    Text1(second).setFocus();
    settle();
    EXPECT_GT(focused.count(), before);
}

// The window used before the closed one becomes active, not the oldest one.
TEST_F(WindowCommands, ClosingTheActiveWindowActivatesTheOneUsedBeforeIt) {
    start();
    frame().NewDocument();
    frame().NewDocument();
    frame().NewDocument();
    // Slots 1 to 4 exist, 1 being the oldest. After this the order of use, latest first, is 3, 4,
    // 2, 1, so closing 3 leads to 4 and closing 4 leads to 2.
    const std::vector<int> used = {2, 4, 3};
    for (int slot : used) {
        frame().activateDocument(*documentInSlot(slot));
        settle();
    }
    closeWindow(active());
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->slot(), 4);
    closeWindow(active());
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->slot(), 2);
    EXPECT_EQ(frame().menuBar()->actions(), active()->menuBarActions());
}

TEST_F(WindowCommands, TheFrameAndItsDocumentWindowsShowTheProgramsIcon) {
    start();
    ASSERT_FALSE(frame().windowIcon().isNull());
    // Copies of one QIcon share a cacheKey, so equal keys mean the same icon. Two null icons would
    // match as well, which the assertion above rules out.
    EXPECT_EQ(subWindowOf(active())->windowIcon().cacheKey(), frame().windowIcon().cacheKey());
}

TEST_F(WindowCommands, AboutHidesTheFrameUntilTheBoxClosesByButtonOrCloseBox) {
    start();
    // The first pass opens the box from the document's menu and ends it with its button; the
    // second uses the frame's item and close().
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        (byButton ? item(active(), "AboutQL") : frameItem("AboutMenu")).trigger();
        settle();
        about* box = openAboutBox();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(frame().isVisible());
        EXPECT_EQ(box->BannerFrame(), 0);
        if (byButton)
            child<QPushButton>(box, "SSCommand1").click();
        else
            box->close();
        settle();
        EXPECT_TRUE(frame().isVisible());
        EXPECT_EQ(openAboutBox(), nullptr);
    }
}

} // namespace
} // namespace quillet::testing
