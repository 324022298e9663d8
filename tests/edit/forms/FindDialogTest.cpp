#include "edit/forms/EditingCommands.h"
#include "edit/forms/frmFind.h"
#include "platform/qt/ScintillaTextControl.h"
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
    frmFind* dialog() { return frame().editing().findDialog(); }
    SearchState& search() { return frame().editing().search(); }
    ScintillaTextControl& openText(const std::string& text, long caret) {
        ScintillaTextControl& control = *active()->Text1;
        control.setText(text);
        control.setSelStart(caret);
        return control;
    }
    std::pair<long, long> selection() {
        return {active()->Text1->selStart(), active()->Text1->selLength()};
    }
    // Types into the dialog's box as the user would.
    void type(const QString& text) {
        dialog()->Text1->clear();
        QTest::keyClicks(dialog()->Text1, text);
    }
};

TEST_F(FindDialog, HasTheDesignedControlsLayoutAndFonts) {
    start();
    active()->mnuSFind->trigger();
    frmFind* find = dialog();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->isModal());
    EXPECT_EQ(find->windowTitle(), "Find");
    EXPECT_EQ(find->size(), QSize(330, 135));
    const QRect screen = find->screen()->geometry();
    EXPECT_EQ(find->pos(), QPoint((screen.width() - 330) / 2, (screen.height() - 135) / 2));
    const Qt::WindowFlags flags = find->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);

    const struct {
        QWidget* control;
        QString caption;
        QRect geometry;
        QString family;
    } controls[] = {
        {find->SSFrame1, "Find Text", {8, 0, 233, 65}, "Arial"},
        {find->Text1, "", {16, 24, 201, 19}, "MS Sans Serif"},
        {find->SSFrame2, "Direction", {8, 72, 233, 57}, "Arial"},
        {find->optDirection[0], "&Up", {8, 24, 40, 16}, "MS Sans Serif"},
        {find->optDirection[1], "&Down", {136, 24, 56, 16}, "MS Sans Serif"},
        {find->cmdFind, "Find", {248, 16, 73, 25}, "Arial"},
        {find->SSCommand2, "Cancel", {248, 104, 73, 25}, "Arial"},
    };
    for (const auto& c : controls) {
        const QString name = c.control->objectName();
        EXPECT_EQ(c.control->geometry(), c.geometry) << name.toStdString();
        EXPECT_EQ(c.control->font().family(), c.family) << name.toStdString();
        EXPECT_EQ(c.control->font().pointSizeF(), 8.25) << name.toStdString();
        EXPECT_TRUE(c.control->font().bold()) << name.toStdString();
        QString caption;
        if (auto* box = qobject_cast<QGroupBox*>(c.control))
            caption = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(c.control))
            caption = button->text();
        else
            caption = qobject_cast<QLineEdit*>(c.control)->text();
        EXPECT_EQ(caption, c.caption) << name.toStdString();
    }
    EXPECT_EQ(find->Text1->parentWidget(), find->SSFrame1);
    EXPECT_EQ(find->optDirection[0]->parentWidget(), find->SSFrame2);
}

TEST_F(FindDialog, LoadsWithADisabledFindButtonAndTheDirectionOfTheLastSearch) {
    start();
    EXPECT_EQ(search().SearchDirection, kSearchDown);
    active()->mnuSFind->trigger();
    EXPECT_FALSE(dialog()->cmdFind->isEnabled());
    EXPECT_TRUE(dialog()->optDirection[kSearchDown]->isChecked());
    EXPECT_TRUE(search().FreshSearch);

    dialog()->optDirection[kSearchUp]->click();
    EXPECT_EQ(search().SearchDirection, kSearchUp);
    dialog()->SSCommand2->click();
    settle();
    EXPECT_EQ(dialog(), nullptr);

    active()->mnuSFind->trigger();
    EXPECT_TRUE(dialog()->optDirection[kSearchUp]->isChecked());
    EXPECT_EQ(dialog()->Text1->text(), "");
}

TEST_F(FindDialog, TheFindButtonIsEnabledExactlyWhileTheBoxHoldsText) {
    start();
    active()->mnuSFind->trigger();
    type("a");
    EXPECT_TRUE(dialog()->cmdFind->isEnabled());
    QTest::keyClick(dialog()->Text1, Qt::Key_Backspace);
    EXPECT_FALSE(dialog()->cmdFind->isEnabled());
}

TEST_F(FindDialog, FindPrimesTheBoxWithTheSelectionElseTheLastSearchText) {
    start();
    search().SearchText = "earlier";
    ScintillaTextControl& text = openText("one two", 4);
    active()->mnuSFind->trigger();
    EXPECT_EQ(dialog()->Text1->text(), "earlier");
    EXPECT_TRUE(dialog()->cmdFind->isEnabled());

    text.setSelLength(3);
    active()->mnuSFind->trigger(); // an open dialog is primed again
    EXPECT_EQ(dialog()->Text1->text(), "two");
}

TEST_F(FindDialog, FindSearchesSelectsTheHitAndCloses) {
    start();
    openText("abc abc", 0);
    active()->mnuSFind->trigger();
    type("ABC");
    dialog()->cmdFind->click();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(0L, 3L));
    EXPECT_EQ(search().SearchText, "ABC");

    active()->mnuSFindNext->trigger();
    EXPECT_EQ(selection(), std::make_pair(4L, 3L));
    active()->mnuSFindNext->trigger();
    EXPECT_EQ(selection(), std::make_pair(4L, 3L));
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Cannot find \"ABC\"");
    EXPECT_EQ(services.messageBox.shown[0].title, "Text Not Found");
}

TEST_F(FindDialog, EnterInTheBoxFindsAsTheButtonDoesAlsoInAnEmptyBox) {
    start();
    openText("xa", 2);
    active()->mnuSFind->trigger();
    dialog()->optDirection[kSearchUp]->click();
    type("A");
    QTest::keyClick(dialog()->Text1, Qt::Key_Return);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(1L, 1L));

    active()->Text1->setSelStart(1);
    active()->mnuSFind->trigger();
    type("");
    QTest::keyClick(dialog()->Text1, Qt::Key_Enter);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(1L, 0L));
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(search().SearchText, "");
}

TEST_F(FindDialog, CancelKeepsTheTypedTextForFindNextWithoutSearching) {
    start();
    openText("one two", 0);
    active()->mnuSFind->trigger();
    type("two");
    dialog()->SSCommand2->click();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(0L, 0L));
    active()->mnuSFindNext->trigger();
    EXPECT_EQ(selection(), std::make_pair(4L, 3L));
}

TEST_F(FindDialog, FindNextBeforeAnySearchOpensTheDialog) {
    start();
    active()->mnuSFindNext->trigger();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(search().FreshSearch);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST_F(FindDialog, FindWithNoDocumentLeftOnlyClosesTheDialog) {
    start();
    active()->mnuSFind->trigger();
    type("abc");
    closeWindow(active());
    ASSERT_EQ(frame().activeTextControl(), nullptr);
    dialog()->cmdFind->click();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(search().SearchText, "abc");
}

TEST_F(FindDialog, TheTextGettingTheFocusLeavesTheDialogShownWithoutTheFocus) {
    start();
    frmNotePad* window = active();
    emit window->Text1->gotFocus();
    EXPECT_EQ(dialog(), nullptr); // an unloaded dialog stays unloaded

    window->mnuSFind->trigger();
    window->Text1->setFocus();
    emit window->Text1->gotFocus();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->Text1->hasFocus());
}

} // namespace
} // namespace quillet::testing
