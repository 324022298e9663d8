#include "about/forms/about.h"
#include "platform/qt/ScintillaTextControl.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace quillet::testing {
namespace {

using WindowCommands = FormTest;

QMdiSubWindow* subWindowOf(frmNotePad* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

about* openAboutBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<about*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

TEST_F(WindowCommands, ToolbarToggledFromADocumentWindowHidesItAndBothCheckMarksFollow) {
    start();
    frmNotePad* window = active();
    const int areaHeight = frame().mdiArea->height();

    emit window->mnuOptions->aboutToShow();
    EXPECT_TRUE(window->mnuOToolbar->isChecked());
    window->mnuOToolbar->trigger();
    settle();
    EXPECT_TRUE(frame().picToolbar->isHidden());
    EXPECT_FALSE(window->mnuOToolbar->isChecked());
    EXPECT_FALSE(frame().mnuOToolbar->isChecked());
    EXPECT_EQ(frame().mdiArea->height(), areaHeight + frame().picToolbar->height());

    // Another window's item is set right when its menu opens; choosing it shows the strip again.
    frame().NewDocument();
    frmNotePad* other = active();
    emit other->mnuOptions->aboutToShow();
    EXPECT_FALSE(other->mnuOToolbar->isChecked());
    other->mnuOToolbar->trigger();
    settle();
    EXPECT_FALSE(frame().picToolbar->isHidden());
    EXPECT_TRUE(frame().mnuOToolbar->isChecked());
    EXPECT_EQ(frame().mdiArea->height(), areaHeight);
}

TEST_F(WindowCommands, ToolbarToggledFromTheFramesOwnMenu) {
    start();
    closeWindow(active());
    emit frame().mnuOptions->aboutToShow();
    EXPECT_TRUE(frame().mnuOToolbar->isChecked());
    frame().mnuOToolbar->trigger();
    EXPECT_TRUE(frame().picToolbar->isHidden());
    emit frame().mnuOptions->aboutToShow();
    EXPECT_FALSE(frame().mnuOToolbar->isChecked());
    frame().mnuOToolbar->trigger();
    EXPECT_FALSE(frame().picToolbar->isHidden());
}

TEST_F(WindowCommands, ControlBOpensHtmlEditOnlyForCaptionsEndingInHtmOrTml) {
    start();
    frmNotePad* window = active();
    const std::pair<const char*, QMenu*> cases[] = {
        {"C:\\WEB\\INDEX.HTML", window->mnuHTML}, {"C:\\WEB\\INDEX.HTM", window->mnuHTML},
        {"Untitled.HTML", window->mnuHTML},       {"C:\\NOTES.TXT", window->mnuEdit},
        {"Untitled:2", window->mnuEdit},          {"C:\\WEB\\index.html", window->mnuEdit},
    };
    for (const auto& [caption, menu] : cases) {
        SCOPED_TRACE(caption);
        window->setCaption(caption);
        EXPECT_EQ(window->controlBMenu(), menu);
    }
}

TEST_F(WindowCommands, ControlBPopsTheMenuUpAndLeavesTheTextAlone) {
    start();
    frmNotePad* window = active();
    window->Text1->setText("ab");
    window->Text1->setSelStart(1);
    window->mnuHTML->addAction(QStringLiteral("Bold"));

    window->setCaption("C:\\NOTES.TXT");
    QTest::keyClick(window->Text1, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(window->mnuEdit->isVisible());
    EXPECT_FALSE(window->mnuHTML->isVisible());
    window->mnuEdit->hide();

    window->setCaption("C:\\WEB\\INDEX.HTM");
    QTest::keyClick(window->Text1, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(window->mnuHTML->isVisible());
    window->mnuHTML->hide();

    EXPECT_EQ(window->Text1->text(), "ab");
    EXPECT_EQ(window->Text1->selStart(), 1);
}

TEST_F(WindowCommands, TileGivesThreeFullWidthWindowsStacked) {
    start();
    frame().NewDocument();
    frame().NewDocument();
    subWindowOf(active())->showMaximized();
    active()->mnuWTile->trigger();
    settle();

    const QSize area = frame().mdiArea->viewport()->size();
    QList<QRect> places;
    for (frmNotePad* window : frame().documentWindows()) {
        EXPECT_FALSE(subWindowOf(window)->isMaximized());
        places << subWindowOf(window)->geometry();
    }
    std::sort(places.begin(), places.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    ASSERT_EQ(places.size(), 3);
    int top = 0;
    for (const QRect& place : places) {
        EXPECT_EQ(place.left(), 0);
        EXPECT_EQ(place.width(), area.width());
        EXPECT_EQ(place.top(), top);
        EXPECT_NEAR(place.height(), area.height() / 3, 1);
        top = place.bottom() + 1;
    }
    EXPECT_EQ(top, area.height());
    // The active window takes the top row.
    EXPECT_EQ(subWindowOf(active())->geometry().top(), 0);
}

TEST_F(WindowCommands, TileLeavesTheIconsRowFreeAndArrangeIconsLinesThemUp) {
    start();
    frame().NewDocument();
    frame().NewDocument();
    QMdiSubWindow* icon = subWindowOf(frame().documentInSlot(1));
    icon->showMinimized();
    settle();
    icon->move(40, 10);
    active()->mnuWArrange->trigger();
    const QSize area = frame().mdiArea->viewport()->size();
    EXPECT_EQ(icon->geometry().topLeft(), QPoint(0, area.height() - icon->height()));

    active()->mnuWTile->trigger();
    for (int slot : {2, 3}) {
        const QRect place = subWindowOf(frame().documentInSlot(slot))->geometry();
        EXPECT_EQ(place.width(), area.width());
        EXPECT_LE(place.bottom(), icon->geometry().top());
    }
    EXPECT_TRUE(icon->isMinimized());
}

TEST_F(WindowCommands, CascadeOffsetsEveryWindow) {
    start();
    frame().NewDocument();
    frame().NewDocument();
    active()->mnuWCascade->trigger();
    QSet<int> lefts;
    for (frmNotePad* window : frame().documentWindows())
        lefts << subWindowOf(window)->geometry().left();
    EXPECT_EQ(lefts.size(), 3);
}

TEST_F(WindowCommands, ResizeAfterMinimiseFitsTheTextAgainOnRestore) {
    start();
    frmNotePad* window = active();
    QMdiSubWindow* sub = subWindowOf(window);
    sub->resize(300, 200);
    settle();
    EXPECT_EQ(window->Text1->geometry(), window->rect());
    const QRect before = window->Text1->geometry();

    sub->showMinimized();
    settle();
    EXPECT_EQ(window->Text1->geometry(), before);

    sub->showNormal();
    sub->resize(420, 260);
    settle();
    EXPECT_FALSE(window->Text1->isHidden());
    EXPECT_EQ(window->Text1->geometry(), window->rect());
    EXPECT_GT(window->Text1->width(), before.width());
}

TEST_F(WindowCommands, HelpOpensTheHelpFileAtItsContentsFromBothMenus) {
    start();
    active()->QLHelp->trigger();
    closeWindow(active());
    frame().QuilletHelp->trigger();
    const std::pair<std::string, std::string> request{home.file("ql.hlp"), "CONTENTS"};
    EXPECT_EQ(services.dialog.helpRequests, (std::vector{request, request}));
    EXPECT_EQ(frame().QuilletHelp->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(frame().documentWindows().size(), 0);
}

TEST_F(WindowCommands, TheTextGettingTheFocusIsAnnounced) {
    start();
    QSignalSpy focused(&frame(), &frmMDI::documentTextFocused);
    frame().NewDocument();
    frmNotePad* second = active();
    frame().activateDocument(frame().documentInSlot(1));
    settle();
    const int before = static_cast<int>(focused.count());
    frame().activateDocument(second);
    second->Text1->setFocus();
    settle();
    EXPECT_GT(focused.count(), before);
}

TEST_F(WindowCommands, TheFrameAndItsDocumentWindowsShowTheProgramsIcon) {
    start();
    ASSERT_FALSE(frame().windowIcon().isNull());
    EXPECT_EQ(subWindowOf(active())->windowIcon().cacheKey(), frame().windowIcon().cacheKey());
}

TEST_F(WindowCommands, AboutHidesTheFrameUntilTheBoxClosesByButtonOrCloseBox) {
    start();
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        (byButton ? active()->AboutQL : frame().AboutMenu)->trigger();
        settle();
        about* box = openAboutBox();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(frame().isVisible());
        EXPECT_EQ(box->BannerFrame(), 0);
        if (byButton)
            box->SSCommand1->click();
        else
            box->close();
        settle();
        EXPECT_TRUE(frame().isVisible());
        EXPECT_EQ(openAboutBox(), nullptr);
    }
}

} // namespace
} // namespace quillet::testing
