/*
 * Drives the find bar of a document window by key presses and reads back the selection, the note
 * label and the match indicator. A test fills the window through withText, opens the bar by its
 * menu item, types into the box and compares byte offsets. Text and caret have to be in place
 * before the bar opens, because the search for typed text starts from that caret. Opening the bar
 * and scrolling the text are each followed by settle before anything is read.
 */
#include "support/FormFixture.h"

#include "edit/forms/FindBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace quillet::testing {
namespace {

using Sci = QsciScintillaBase;

class FindBarTest : public FormTest {
protected:
    // The caret is an offset into the new text, so it is set after the text. The frame gets a
    // fixed size so that the number of lines on screen does not hang on a default.
    frmNotePad* withText(const std::string& text, long caret = 0) {
        start();
        frmNotePad* window = active();
        window->textControl().setText(text);
        window->textControl().setSelStart(caret);
        frame().resize(900, 700);
        settle();
        return window;
    }

    static QWidget& bar(frmNotePad* window) { return child<QWidget>(window, "FindBar"); }
    static QLineEdit& box(frmNotePad* window) { return child<QLineEdit>(window, "txtFind"); }
    static QString note(frmNotePad* window) { return child<QLabel>(window, "lblNote").text(); }

    static void open(frmNotePad* window) {
        item(window, "mnuEFindBar").trigger();
        settle();
    }

    // Gives start and end, not start and length: a match of two letters at 4 reads as {4, 6}.
    static std::pair<long, long> selection(frmNotePad* window) {
        TextControl& text = window->textControl();
        return {text.selStart(), text.selStart() + text.selLength()};
    }

    // Asks the bar for its indicator number, so the tests hold whichever number it uses. Scintilla
    // answers 0 where the indicator is not set.
    static bool highlighted(frmNotePad* window, long position) {
        const int indicator = window->extension<FindBar>()->matchIndicator();
        return Text1(window).SendScintilla(Sci::SCI_INDICATORVALUEAT,
                                           static_cast<unsigned long>(indicator), position) != 0;
    }
};

TEST_F(FindBarTest, OpensBelowTheTextWithoutCoveringIt) {
    frmNotePad* window = withText("abc");
    const int fullHeight = Text1(window).height();
    open(window);
    ASSERT_TRUE(bar(window).isVisible());
    EXPECT_TRUE(box(window).hasFocus());
    EXPECT_EQ(bar(window).geometry().bottom(), window->rect().bottom());
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so one is added to
    // reach the row where the bar has to start, with no gap and no overlap.
    EXPECT_EQ(Text1(window).geometry().bottom() + 1, bar(window).geometry().top());
    EXPECT_LT(Text1(window).height(), fullHeight);
    QTest::keyClick(&box(window), Qt::Key_Escape);
    EXPECT_FALSE(bar(window).isVisible());
    EXPECT_EQ(Text1(window).height(), fullHeight);
    EXPECT_TRUE(Text1(window).hasFocus());
}

TEST_F(FindBarTest, EachKeyMovesToTheMatchFromWhereTheSearchBegan) {
    // From the caret at 1, "a" fits at 1, "aB" first at 4, case being ignored, and "aBc" at 8.
    frmNotePad* window = withText("xa xab xabc", 1);
    open(window);
    QTest::keyClicks(&box(window), QStringLiteral("a"));
    EXPECT_EQ(selection(window), (std::pair{1L, 2L}));
    QTest::keyClicks(&box(window), QStringLiteral("B"));
    EXPECT_EQ(selection(window), (std::pair{4L, 6L}));
    QTest::keyClicks(&box(window), QStringLiteral("c"));
    EXPECT_EQ(selection(window), (std::pair{8L, 11L}));
    EXPECT_EQ(note(window), "");
    // Nothing matches "aBcd", so the note changes while the selection stays on the last match.
    QTest::keyClicks(&box(window), QStringLiteral("d"));
    EXPECT_EQ(note(window), "Not found");
    EXPECT_EQ(selection(window), (std::pair{8L, 11L}));
    // Esc leaves the match selected.
    QTest::keyClick(&box(window), Qt::Key_Backspace);
    QTest::keyClick(&box(window), Qt::Key_Escape);
    EXPECT_EQ(selection(window), (std::pair{8L, 11L}));
}

TEST_F(FindBarTest, EnterAndShiftEnterGoRoundTheTextWithANote) {
    // The matches begin at 0, 3 and 6. From the caret at 4 the first is 6; Enter then wraps to 0
    // with the note, and the next Enter reaches 3 without wrapping, which clears the note.
    frmNotePad* window = withText("ab ab ab", 4);
    open(window);
    QTest::keyClicks(&box(window), QStringLiteral("ab"));
    EXPECT_EQ(selection(window), (std::pair{6L, 8L}));
    QTest::keyClick(&box(window), Qt::Key_Return);
    EXPECT_EQ(selection(window), (std::pair{0L, 2L}));
    EXPECT_EQ(note(window), "Went on from the other end of the text");
    QTest::keyClick(&box(window), Qt::Key_Return);
    EXPECT_EQ(selection(window), (std::pair{3L, 5L}));
    EXPECT_EQ(note(window), "");
    QTest::keyClick(&box(window), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selection(window), (std::pair{0L, 2L}));
    QTest::keyClick(&box(window), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selection(window), (std::pair{6L, 8L}));
    EXPECT_EQ(note(window), "Went on from the other end of the text");
}

TEST_F(FindBarTest, MatchCaseAndRegularExpressionsAsReplaceHasThem) {
    frmNotePad* window = withText("Ab ab a1");
    open(window);
    QTest::keyClicks(&box(window), QStringLiteral("ab"));
    EXPECT_EQ(selection(window), (std::pair{0L, 2L}));
    // Ticking the box searches again without a key press: "Ab" at 0 no longer fits, so the match
    // moves to 3.
    child<QCheckBox>(window, "chkMatchCase").setChecked(true);
    EXPECT_EQ(selection(window), (std::pair{3L, 5L}));
    box(window).clear();
    QTest::keyClicks(&box(window), QStringLiteral("a[0-9]"));
    EXPECT_EQ(note(window), "Not found");
    // Read as an expression, the same characters fit "a1" at 6 to 8. The "(" typed next opens a
    // group that is never closed.
    child<QCheckBox>(window, "chkRegularExpression").setChecked(true);
    EXPECT_EQ(selection(window), (std::pair{6L, 8L}));
    QTest::keyClicks(&box(window), QStringLiteral("("));
    EXPECT_TRUE(note(window).startsWith("The regular expression is not valid"));
}

TEST_F(FindBarTest, HighlightsTheMatchesOfTheLinesOnScreenOnly) {
    // A line is 19 bytes with its CR LF, and "word" begins at 2 and 13 in it. Offsets 0 and 7 are
    // letters outside a match.
    std::string text;
    for (int line = 0; line < 2000; ++line)
        text += "a word and a word\r\n";
    frmNotePad* window = withText(text);
    open(window);
    QTest::keyClicks(&box(window), QStringLiteral("word"));
    EXPECT_TRUE(highlighted(window, 2));
    EXPECT_TRUE(highlighted(window, 13));
    EXPECT_FALSE(highlighted(window, 0));
    EXPECT_FALSE(highlighted(window, 7));
    // The first "word" of the line with index 1500: 1500 * 19 + 2 = 28502.
    const long farBelow = 1500L * 19 + 2;
    EXPECT_FALSE(highlighted(window, farBelow));
    Text1(window).SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, 1500UL);
    settle();
    EXPECT_TRUE(highlighted(window, farBelow));
    EXPECT_FALSE(highlighted(window, 2));
    QTest::keyClick(&box(window), Qt::Key_Escape);
    EXPECT_FALSE(highlighted(window, farBelow));
}

TEST_F(FindBarTest, OpensPrimedWithAOneLineSelection) {
    frmNotePad* window = withText("one two");
    window->textControl().setSelStart(4);
    window->textControl().setSelLength(3);
    open(window);
    EXPECT_EQ(box(window).text(), "two");
    EXPECT_EQ(box(window).selectedText(), "two");
}

} // namespace
} // namespace quillet::testing
