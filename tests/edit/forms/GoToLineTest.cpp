/*
 * Opens the Go To Line box from the Edit menu, enters a line number and checks where the caret
 * lands, whether the box closes and what message is shown. A number in range moves the caret and
 * unloads the box, while a refused one leaves both as they were, so dialog() looks the box up
 * afresh at each call.
 */
#include "edit/forms/GoToLineWindow.h"
#include "support/FormFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quillet::testing {
namespace {

class GoToLine : public FormTest {
protected:
    GoToLineWindow* dialog() { return ToolWindow::loadedIn<GoToLineWindow>(frame()); }
    // Throws when no box is loaded, which fails the test instead of passing a null parent to
    // child.
    template <class Control> Control& control(const char* name) {
        GoToLineWindow* box = dialog();
        if (!box)
            throw std::runtime_error("the Go To Line box is not loaded");
        return child<Control>(box, name);
    }
    void goTo(const QString& typed) {
        control<QLineEdit>("Text1").setText(typed);
        control<QPushButton>("cmdGoTo").click();
        settle();
    }
};

TEST_F(GoToLine, TheBoxOffersTheCaretsLineAndTheCaretGoesToTheStartOfTheLineChosen) {
    start();
    TextControl& text = activeText();
    text.setText("one\r\ntwo\nthree\r\nfour\r\nfive");
    text.setSelStart(7);
    item(active(), "mnuEGoToLine").trigger();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(control<QLineEdit>("Text1").text(), "2");
    EXPECT_EQ(control<QLabel>("Label1").text(), "&Line number (1 to 5):");

    goTo("4");
    EXPECT_EQ(text.selStart(), 16);
    EXPECT_EQ(text.selLength(), 0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST_F(GoToLine, ANumberTheDocumentHasNoLineForIsReportedAndTheBoxStays) {
    start();
    TextControl& text = activeText();
    text.setText("a\r\nb\r\nc");
    text.setSelStart(3);
    item(active(), "mnuEGoToLine").trigger();
    // Out of range, too large for 32 bits, partly a number, empty and not a number: all get the
    // same message with the range. The list of messages is cleared each round so that its size
    // counts this round alone.
    for (const char* typed : {"0", "-1", "4", "99999999999", "12a", "", "two"}) {
        SCOPED_TRACE(typed);
        services.messageBox.shown.clear();
        goTo(QString::fromLatin1(typed));
        ASSERT_EQ(services.messageBox.shown.size(), 1u);
        EXPECT_NE(services.messageBox.shown[0].text.find("1 to 3"), std::string::npos);
        EXPECT_NE(dialog(), nullptr);
        EXPECT_EQ(text.selStart(), 3);
    }
    goTo("3");
    EXPECT_EQ(text.selStart(), 6);
}

TEST_F(GoToLine, AnEmptyDocumentHasItsOneLine) {
    start();
    item(active(), "mnuEGoToLine").trigger();
    EXPECT_EQ(control<QLabel>("Label1").text(), "&Line number (1 to 1):");
    goTo("1");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

} // namespace
} // namespace quillet::testing
