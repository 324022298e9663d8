/*
 * Zooms by key, by Ctrl with the wheel and by menu item, then reads the outcome back from the
 * editor control as a zoom step and as a drawn line height. The step shows what was set, and the
 * height shows that the text really changed size. The size belongs to the run and not to one
 * window, so the steps of a test build on those before them, and a change made in one window is
 * looked for in another.
 */
#include "support/FormFixture.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace quillet::testing {
namespace {

class Zooming : public FormTest {
protected:
    // Scintilla's zoom is the number of points added to the font size: 0 is the normal size and a
    // negative number is smaller.
    static long zoomOf(frmNotePad* window) {
        return Text1(window).SendScintilla(ScintillaEditor::SCI_GETZOOM);
    }
    // The height of a line as the control draws it.
    static long lineHeight(frmNotePad* window) {
        return Text1(window).SendScintilla(ScintillaEditor::SCI_TEXTHEIGHT, 0UL);
    }
    // Sends the event straight to the viewport with Ctrl held. Qt counts 120 for one notch of an
    // ordinary wheel, and the sign gives the direction: 120 zooms in, -120 out.
    static void wheel(frmNotePad* window, int delta) {
        QWidget* viewport = Text1(window).viewport();
        const QPointF at(10, 10);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }
};

// Each key of the table zooms and types nothing; the wheel with Ctrl zooms the same way.
TEST_F(Zooming, TheKeysAndTheWheelZoomWithoutTypingIntoThePage) {
    start();
    frmNotePad* window = active();
    ScintillaEditor& editor = Text1(window);
    window->activateWindow();
    editor.setFocus();
    const long normalHeight = lineHeight(window);
    // The rows are one running sequence, so their order matters: five presses climb from 0 to 5,
    // two come down to 3, and Ctrl+0 goes back to 0 from there.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        long zoom;
    } keys[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 1},
        {Qt::Key_Plus, Qt::ControlModifier, 2},
        {Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 4},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 5},
        {Qt::Key_Minus, Qt::ControlModifier, 4},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 3},
        {Qt::Key_0, Qt::ControlModifier, 0},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
        QTest::keyClick(&editor, k.key, k.modifiers);
        EXPECT_EQ(zoomOf(window), k.zoom);
        EXPECT_EQ(window->textControl().text(), "");
    }
    EXPECT_EQ(lineHeight(window), normalHeight);
    wheel(window, 120);
    wheel(window, 120);
    EXPECT_EQ(zoomOf(window), 2);
    EXPECT_GT(lineHeight(window), normalHeight);
    wheel(window, -120);
    EXPECT_EQ(zoomOf(window), 1);
}

// One size for the run: every window follows, and a window opened later starts at it.
TEST_F(Zooming, EveryWindowOfTheRunShowsTheSameSize) {
    start();
    frmNotePad* first = active();
    const long normalHeight = lineHeight(first);
    item(first, "mnuOZoomIn").trigger();
    item(first, "mnuOZoomIn").trigger();
    frame().NewDocument();
    frmNotePad* second = active();
    EXPECT_EQ(zoomOf(second), 2);
    item(second, "mnuOZoomOut").trigger();
    EXPECT_EQ(zoomOf(first), 1);
    EXPECT_EQ(zoomOf(second), 1);
    item(first, "mnuONormalSize").trigger();
    EXPECT_EQ(zoomOf(second), 0);
    EXPECT_EQ(lineHeight(second), normalHeight);
}

// Far past the control's bounds: the size stops at them and the item that would go further is
// disabled.
TEST_F(Zooming, StopsAtTheControlsLimits) {
    start();
    frmNotePad* window = active();
    QMenu& options = child<QMenu>(window, "mnuOptions");
    const long normalHeight = lineHeight(window);
    for (int i = 0; i < 40; ++i)
        item(window, "mnuOZoomIn").trigger();
    EXPECT_EQ(zoomOf(window), 20);
    const long largest = lineHeight(window);
    EXPECT_GT(largest, normalHeight);
    // No menu is opened here, so its signal is sent by hand before the enabled states are read.
    emit options.aboutToShow();
    EXPECT_FALSE(item(window, "mnuOZoomIn").isEnabled());
    EXPECT_TRUE(item(window, "mnuOZoomOut").isEnabled());
    // Thirty steps lead from 20 down to -10; the other thirty must change nothing.
    for (int i = 0; i < 60; ++i)
        item(window, "mnuOZoomOut").trigger();
    EXPECT_EQ(zoomOf(window), -10);
    EXPECT_LT(lineHeight(window), normalHeight);
    EXPECT_GT(lineHeight(window), 0);
    emit options.aboutToShow();
    EXPECT_TRUE(item(window, "mnuOZoomIn").isEnabled());
    EXPECT_FALSE(item(window, "mnuOZoomOut").isEnabled());
}

} // namespace
} // namespace quillet::testing
