/*
 * Checks the Find dialog: its layout, how its box and direction are filled when it opens, and what
 * Find, Cancel, Enter and Escape leave behind. The dialog and the menu commands share one
 * SearchState, which outlives the dialog, so Find Next can go on after it has closed. Tests open
 * the dialog through the menu, type into its box and compare the selection in the active text.
 * Closing unloads the dialog, so a null pointer from dialog() is how the tests see that it is
 * gone.
 */
#include "edit/forms/EditingCommands.h"
#include "edit/forms/frmFind.h"
#include "support/FormFixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace quillet::testing {
namespace {

class FindDialog : public FormTest {
protected:
    // The loaded dialog; null when it is unloaded.
    frmFind* dialog() { return ToolWindow::loadedIn<frmFind>(frame()); }
    // Throws when the dialog is not loaded, so that a test fails with a clear reason instead of
    // passing a null parent on.
    template <class Control> Control& control(const char* name) {
        frmFind* find = dialog();
        if (!find)
            throw std::runtime_error("the Find dialog is not loaded");
        return child<Control>(find, name);
    }
    QLineEdit& box() { return control<QLineEdit>("Text1"); }
    QPushButton& findButton() { return control<QPushButton>("cmdFind"); }
    QPushButton& cancelButton() { return control<QPushButton>("SSCommand2"); }
    // The button is chosen by the direction constant: kSearchUp gives optDirection0, and any other
    // value gives optDirection1.
    QRadioButton& direction(int index) {
        return control<QRadioButton>(index == kSearchUp ? "optDirection0" : "optDirection1");
    }
    // Returns the live state by reference, so tests can plant a search text as well as read one.
    SearchState& search() { return child<EditingCommands>(&frame(), {}).search(); }
    TextControl& openText(const std::string& text, long caret) {
        TextControl& control = activeText();
        control.setText(text);
        control.setSelStart(caret);
        return control;
    }
    std::pair<long, long> selection() {
        return {activeText().selStart(), activeText().selLength()};
    }
    // Types into the dialog's box as the user would.
    void type(const QString& text) {
        // The box may already be filled from the selection or the last search, so it is emptied
        // first. Passing an empty text therefore just clears it.
        box().clear();
        QTest::keyClicks(&box(), text);
    }
    void choose(const char* name) { item(active(), name).trigger(); }
};

TEST_F(FindDialog, HasTheDesignedControlsLayoutAndFonts) {
    start();
    choose("mnuSFind");
    frmFind* find = dialog();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->isModal());
    EXPECT_EQ(find->windowTitle(), "Find");
    EXPECT_EQ(find->size(), QSize(330, 135));
    const QRect screen = find->screen()->geometry();
    // The dialog is centred on the whole screen: at 1024 by 768 its corner would be at (347, 316),
    // with the odd half pixel dropped.
    EXPECT_EQ(find->pos(), QPoint((screen.width() - 330) / 2, (screen.height() - 135) / 2));
    const Qt::WindowFlags flags = find->windowFlags();
    // The window type is a value of several bits within the flags, so it is masked out and
    // compared whole, not tested like the single hint bits.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);

    const struct {
        const char* name;
        QString caption;
        // Qt gives a geometry relative to the parent widget. Text1 at (16, 24) lies inside
        // SSFrame1 at (8, 0), so it is at (24, 24) in the dialog.
        QRect geometry;
        QString family;
    } controls[] = {
        {"SSFrame1", "Find Text", {8, 0, 233, 65}, "Arial"},
        {"Text1", "", {16, 24, 201, 19}, "MS Sans Serif"},
        {"SSFrame2", "Direction", {8, 72, 233, 57}, "Arial"},
        {"optDirection0", "&Up", {8, 24, 40, 16}, "MS Sans Serif"},
        {"optDirection1", "&Down", {136, 24, 56, 16}, "MS Sans Serif"},
        {"cmdFind", "Find", {248, 16, 73, 25}, "Arial"},
        {"SSCommand2", "Cancel", {248, 104, 73, 25}, "Arial"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        const QWidget& widget = control<QWidget>(c.name);
        EXPECT_EQ(widget.geometry(), c.geometry);
        EXPECT_EQ(widget.font().family(), c.family);
        EXPECT_EQ(widget.font().pointSizeF(), 8.25);
        EXPECT_TRUE(widget.font().bold());
        // The three kinds of widget keep their caption in different properties. Push buttons and
        // radio buttons share the QAbstractButton branch.
        QString caption;
        if (auto* frameBox = qobject_cast<const QGroupBox*>(&widget))
            caption = frameBox->title();
        else if (auto* pushed = qobject_cast<const QAbstractButton*>(&widget))
            caption = pushed->text();
        else
            caption = qobject_cast<const QLineEdit*>(&widget)->text();
        EXPECT_EQ(caption, c.caption);
    }
    EXPECT_EQ(box().parentWidget(), &control<QGroupBox>("SSFrame1"));
    EXPECT_EQ(direction(kSearchUp).parentWidget(), &control<QGroupBox>("SSFrame2"));
}

TEST_F(FindDialog, LoadsWithADisabledFindButtonAndTheDirectionOfTheLastSearch) {
    start();
    EXPECT_EQ(search().SearchDirection, kSearchDown);
    choose("mnuSFind");
    EXPECT_FALSE(findButton().isEnabled());
    EXPECT_TRUE(direction(kSearchDown).isChecked());
    // Opening the dialog already marks the next search as fresh, before Find is pressed.
    EXPECT_TRUE(search().FreshSearch);

    direction(kSearchUp).click();
    // The direction is stored at the click, not when a search runs, which is why it survives
    // Cancel and is set again on reopening.
    EXPECT_EQ(search().SearchDirection, kSearchUp);
    cancelButton().click();
    settle();
    EXPECT_EQ(dialog(), nullptr);

    choose("mnuSFind");
    EXPECT_TRUE(direction(kSearchUp).isChecked());
    EXPECT_EQ(box().text(), "");
}

TEST_F(FindDialog, TheFindButtonIsEnabledExactlyWhileTheBoxHoldsText) {
    start();
    choose("mnuSFind");
    type("a");
    EXPECT_TRUE(findButton().isEnabled());
    QTest::keyClick(&box(), Qt::Key_Backspace);
    EXPECT_FALSE(findButton().isEnabled());
}

TEST_F(FindDialog, FindPrimesTheBoxWithTheSelectionElseTheLastSearchText) {
    start();
    search().SearchText = "earlier";
    TextControl& text = openText("one two", 4);
    choose("mnuSFind");
    // There is only a caret and no selection, so the box falls back to the last search text.
    EXPECT_EQ(box().text(), "earlier");
    EXPECT_TRUE(findButton().isEnabled());

    text.setSelLength(3);
    // The box changes from "earlier" to "two": a selection wins over the last search text.
    choose("mnuSFind"); // an open dialog is primed again
    EXPECT_EQ(box().text(), "two");
}

TEST_F(FindDialog, FindSearchesSelectsTheHitAndCloses) {
    start();
    openText("abc abc", 0);
    choose("mnuSFind");
    type("ABC");
    findButton().click();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(0L, 3L));
    EXPECT_EQ(search().SearchText, "ABC");

    // The dialog is gone by now, so text, direction and position all come from the shared state.
    choose("mnuSFindNext");
    EXPECT_EQ(selection(), std::make_pair(4L, 3L));
    choose("mnuSFindNext");
    // There is no third hit: the selection stays where it was and a single message is shown.
    EXPECT_EQ(selection(), std::make_pair(4L, 3L));
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Cannot find \"ABC\"");
    EXPECT_EQ(services.messageBox.shown[0].title, "Text Not Found");
}

TEST_F(FindDialog, EnterInTheBoxFindsAsTheButtonDoesAlsoInAnEmptyBox) {
    start();
    // The caret is behind the last letter, so the search upwards has to find the a just before it.
    openText("xa", 2);
    choose("mnuSFind");
    direction(kSearchUp).click();
    type("A");
    QTest::keyClick(&box(), Qt::Key_Return);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(1L, 1L));

    // The hit from the first half is still selected. Setting the start drops its length, as the
    // (1, 0) expected below requires.
    activeText().setSelStart(1);
    choose("mnuSFind");
    type("");
    // An empty box disables the Find button, but Enter still goes through: the dialog closes, the
    // empty text is stored, and nothing is selected or reported.
    QTest::keyClick(&box(), Qt::Key_Enter);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(1L, 0L));
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(search().SearchText, "");
}

TEST_F(FindDialog, CancelKeepsTheTypedTextForFindNextWithoutSearching) {
    start();
    openText("one two", 0);
    choose("mnuSFind");
    type("two");
    cancelButton().click();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(0L, 0L));
    // Cancel stored "two" without moving the caret from 0, so Find Next uses it and selects the
    // word at 4.
    choose("mnuSFindNext");
    EXPECT_EQ(selection(), std::make_pair(4L, 3L));
}

TEST_F(FindDialog, EscapeUnloadsTheDialogWithoutSearchingOrKeepingTheText) {
    start();
    openText("one two", 0);
    search().SearchText = "one";
    choose("mnuSFind");
    type("two");
    QTest::keyClick(&box(), Qt::Key_Escape);
    // There is no settle() before this check, so the dialog must be gone as soon as the key has
    // been handled.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(0L, 0L));
    // Unlike Cancel, Escape throws the typed text away and keeps the earlier one.
    EXPECT_EQ(search().SearchText, "one");
}

TEST_F(FindDialog, FindNextBeforeAnySearchOpensTheDialog) {
    start();
    // There is no search text to repeat yet, so the command opens the dialog instead of reporting
    // that nothing was found.
    choose("mnuSFindNext");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(search().FreshSearch);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST_F(FindDialog, FindWithNoDocumentLeftOnlyClosesTheDialog) {
    start();
    choose("mnuSFind");
    type("abc");
    closeWindow(active());
    // The rest makes sense only without an active text, so the test stops here if another window
    // has taken over.
    ASSERT_EQ(frame().activeTextControl(), nullptr);
    findButton().click();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(services.messageBox.shown.empty());
    // The typed text is stored even though there was nothing to search, so it is ready for the
    // next document.
    EXPECT_EQ(search().SearchText, "abc");
}

TEST_F(FindDialog, TheTextGettingTheFocusLeavesTheDialogShownWithoutTheFocus) {
    start();
    frmNotePad* window = active();
    // The signal is emitted by hand, so the handler runs whether or not the window system grants
    // the focus. It must cope with the dialog not being loaded.
    emit Text1(window).gotFocus();
    EXPECT_EQ(dialog(), nullptr); // an unloaded dialog stays unloaded

    choose("mnuSFind");
    Text1(window).setFocus();
    emit Text1(window).gotFocus();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(box().hasFocus());
}

} // namespace
} // namespace quillet::testing
