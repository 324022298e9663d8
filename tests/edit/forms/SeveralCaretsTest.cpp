/*
 * Checks editing with several carets or selections at once: typing, deleting, pasting, mouse
 * selection and Select Next. withCarets builds the window from a drawing with a "|" at each caret,
 * and drawn makes the same kind of drawing from the editor's state, so most tests compare two
 * drawings. Positions are byte offsets, in Scintilla's order of caret first and anchor second.
 * Nearly all edits end in undoesInOneStep, which demands that one undo restores the text at all
 * carets together.
 */
#include "support/FormFixture.h"

#include "edit/EditorFont.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace quillet::testing {
namespace {

using Sci = QsciScintillaBase;

class SeveralCarets : public FormTest {
protected:
    // A window holding the text drawn with a "|" at each caret, the first the main one.
    frmNotePad* withCarets(std::string drawing, TextEncoding encoding = TextEncoding::Utf8) {
        if (!frame_)
            start();
        std::vector<long> carets;
        // Each mark is erased before the next is looked for, so the offsets fit the bare text:
        // "a|b\r\nc|d\r\n|" gives 1, 5 and 8. At least one mark is needed, as carets[0] is used
        // below.
        for (auto at = drawing.find('|'); at != std::string::npos; at = drawing.find('|'))
            carets.push_back(static_cast<long>(at)), drawing.erase(at, 1);
        frmNotePad* window = active();
        window->textControl().setEncoding(encoding);
        window->textControl().setText(drawing);
        ScintillaEditor& editor = Text1(window);
        // SCI_SETSELECTION drops the carets left from an earlier call before the others are added.
        editor.SendScintilla(Sci::SCI_SETSELECTION, static_cast<unsigned long>(carets[0]),
                             carets[0]);
        for (std::size_t n = 1; n < carets.size(); ++n)
            editor.SendScintilla(Sci::SCI_ADDSELECTION, static_cast<unsigned long>(carets[n]),
                                 carets[n]);
        // Scintilla makes the selection added last the main one, so the first has to be made main
        // again.
        editor.SendScintilla(Sci::SCI_SETMAINSELECTION, 0UL);
        return window;
    }

    // The text with a "|" at every caret and "[" "]" around every selection.
    static std::string drawn(frmNotePad* window) {
        ScintillaEditor& editor = Text1(window);
        std::string text = window->textControl().text();
        std::vector<std::pair<long, const char*>> marks;
        const long count = editor.SendScintilla(Sci::SCI_GETSELECTIONS);
        for (long n = 0; n < count; ++n) {
            const auto index = static_cast<unsigned long>(n);
            const long start = editor.SendScintilla(Sci::SCI_GETSELECTIONNSTART, index);
            const long end = editor.SendScintilla(Sci::SCI_GETSELECTIONNEND, index);
            if (start == end) {
                marks.emplace_back(start, "|");
            } else {
                marks.emplace_back(end, "]");
                marks.emplace_back(start, "[");
            }
        }
        // Marks go in from the end of the text to its start, so that an insertion does not shift
        // the positions still to come.
        std::sort(marks.begin(), marks.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [at, mark] : marks)
            text.insert(static_cast<std::size_t>(at), mark);
        return text;
    }

    // Types the characters one key each, as a keyboard of any layout sends them.
    static void type(frmNotePad* window, const QString& characters) {
        for (const QChar character : characters) {
            // The event has text but no key code, so it also carries characters such as "é" that
            // have no plain key. sendEvent delivers it at once and does not take ownership, so it
            // can live on the stack.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(&Text1(window), &press);
        }
    }

    // Where a position is drawn in the editor's view, a little below the top of its line.
    static QPoint pointOf(ScintillaEditor& editor, long position) {
        // Two pixels down keeps the point inside the line and off the border with the line above.
        // The view needs its final size first, which is why the mouse tests resize the frame and
        // settle.
        return {static_cast<int>(editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position)),
                static_cast<int>(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position)) +
                    2};
    }

    static void undoesInOneStep(frmNotePad* window, const std::string& before) {
        window->textControl().undo();
        EXPECT_EQ(window->textControl().text(), before);
    }
};

TEST_F(SeveralCarets, KeysActAtEveryCaretAsOneUndoStepEach) {
    // The last case deletes a two-byte and a three-byte character with one key, so Delete has to
    // go by characters, not bytes. Its literals are split because the "a" and "b" that follow
    // would be read as hex digits of the escapes.
    const struct {
        const char* what;
        const char* before;
        Qt::Key key;
        const char* after;
    } cases[] = {
        {"typing", "a|b\r\nc|d\r\n|", Qt::Key_X, "ax|b\r\ncx|d\r\nx|"},
        {"Backspace", "ab|\r\ncd|\r\n", Qt::Key_Backspace, "a|\r\nc|\r\n"},
        {"Delete, the menu's key", "|ab\r\n|cd", Qt::Key_Delete, "|b\r\n|d"},
        {"Delete takes a character of any length",
         "|\xc3\xa9"
         "a\r\n|\xe2\x82\xac"
         "b",
         Qt::Key_Delete, "|a\r\n|b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmNotePad* window = withCarets(c.before);
        const std::string before = window->textControl().text();
        QTest::keyClick(&Text1(window), c.key);
        EXPECT_EQ(drawn(window), c.after);
        undoesInOneStep(window, before);
    }
}

TEST_F(SeveralCarets, EightBitTypingGoesInAtEveryCaretInTheDocumentsSet) {
    frmNotePad* window = withCarets("a|\r\nb|", TextEncoding::Windows1252);
    // "é" must go in as the single byte e9, not as its two UTF-8 bytes.
    type(window, QStringLiteral("é"));
    EXPECT_EQ(drawn(window), "a\xe9|\r\nb\xe9|");
    undoesInOneStep(window, "a\r\nb");
}

TEST_F(SeveralCarets, TypingOverSeveralSelectionsIsOneUndoStep) {
    frmNotePad* window = withCarets("|ab cd ab");
    ScintillaEditor& editor = Text1(window);
    // Selects 0 to 2 and 6 to 8, both "ab". The "x" replaces them and "y" and "z" are added behind
    // it, yet the three keys together have to be one undo step.
    editor.SendScintilla(Sci::SCI_SETSELECTION, 2UL, 0L);
    editor.SendScintilla(Sci::SCI_ADDSELECTION, 8UL, 6L);
    QTest::keyClicks(&editor, QStringLiteral("xyz"));
    EXPECT_EQ(drawn(window), "xyz| cd xyz|");
    undoesInOneStep(window, "ab cd ab");
}

TEST_F(SeveralCarets, PasteGivesALineToEachCaretWhenTheClipboardHoldsAsMany) {
    // Three carets: three lines are dealt out one to a caret without their line ends, while one
    // line or two go in whole at each. The text keeps its own "\n", although the first clipboard
    // uses CR LF.
    const struct {
        const char* what;
        const char* clipboard;
        const char* after;
    } cases[] = {
        {"a line each", "1\r\n2\r\n3", "a1|\nb2|\nc3|"},
        {"the same text each", "xy", "axy|\nbxy|\ncxy|"},
        {"other numbers of lines go whole", "1\n2", "a1\n2|\nb1\n2|\nc1\n2|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmNotePad* window = withCarets("a|\nb|\nc|");
        services.clipboard.content = c.clipboard;
        item(window, "mnuEPaste").trigger();
        EXPECT_EQ(drawn(window), c.after);
        undoesInOneStep(window, "a\nb\nc");
    }
}

TEST_F(SeveralCarets, EscapeLeavesTheMainCaretAlone) {
    frmNotePad* window = withCarets("a|b|c|");
    QTest::keyClick(&Text1(window), Qt::Key_Escape);
    EXPECT_EQ(drawn(window), "a|bc");
}

TEST_F(SeveralCarets, CtrlClickAddsACaret) {
    frmNotePad* window = withCarets("|abcdef\r\nghijkl");
    ScintillaEditor& editor = Text1(window);
    frame().resize(800, 600);
    settle();
    // The second line starts at 8, so 11 lies between "i" and "j". The caret already at 0 has to
    // stay, and the hyphen appears at both.
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::ControlModifier, pointOf(editor, 11));
    QTest::keyClicks(&editor, QStringLiteral("-"));
    EXPECT_EQ(drawn(window), "-|abcdef\r\nghi-|jkl");
}

TEST_F(SeveralCarets, AColumnOverShortLinesAndTabsReachesPastTheirEnds) {
    const std::string before = "abcdefghijkl\n\tx\nab\nabcdefghijkl";
    frmNotePad* window = withCarets("|" + before);
    // Fixed-width letters, so the column stands ten spaces to the right in every line.
    SetSystemFont(window->textControl());
    ScintillaEditor& editor = Text1(window);
    frame().resize(800, 600);
    settle();
    // The last line starts at 19, so the drag runs from column 10 of the first line to column 10
    // of the last, position 29.
    const long lastLine = static_cast<long>(before.rfind('\n')) + 1;
    QTest::mousePress(editor.viewport(), Qt::LeftButton, Qt::AltModifier, pointOf(editor, 10));
    QTest::mouseMove(editor.viewport(), pointOf(editor, lastLine + 10));
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, Qt::AltModifier,
                        pointOf(editor, lastLine + 10));
    // One selection for each of the four lines, including the two that end before column 10. The
    // "x" after the tab ends at column 9 and needs one space of filling; "ab" needs eight.
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETSELECTIONS), 4);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE), 1);
    type(window, QStringLiteral("é"));
    // A tab reaches eight columns; the lines that end before the column are filled with spaces.
    EXPECT_EQ(window->textControl().text(),
              "abcdefghij\xc3\xa9kl\n\tx \xc3\xa9\nab        \xc3\xa9\nabcdefghij\xc3\xa9kl");
    undoesInOneStep(window, before);
}

TEST_F(SeveralCarets, TenThousandCaretsTakeAKeyInOneStepAndEscapeLeavesOne) {
    std::string lines;
    for (int line = 0; line < 10000; ++line)
        lines += "ab\r\n";
    frmNotePad* window = withCarets("|" + lines);
    ScintillaEditor& editor = Text1(window);
    // A line is 4 bytes with its CR LF, so line n starts at n * 4. The loop begins at 1 because
    // withCarets has already put a caret at 0.
    for (unsigned long line = 1; line < 10000; ++line)
        editor.SendScintilla(Sci::SCI_ADDSELECTION, line * 4, static_cast<long>(line * 4));
    ASSERT_EQ(editor.SendScintilla(Sci::SCI_GETSELECTIONS), 10000);
    QTest::keyClick(&editor, Qt::Key_X);
    std::string typed;
    for (int line = 0; line < 10000; ++line)
        typed += "xab\r\n";
    EXPECT_EQ(window->textControl().text(), typed);
    // Escape comes before the undo, so one step has to restore all ten thousand lines even with a
    // single caret left.
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETSELECTIONS), 1);
    undoesInOneStep(window, lines);
}

TEST_F(SeveralCarets, SelectNextOccurrenceAddsTheNextMatchRoundTheEnd) {
    frmNotePad* window = withCarets("ab x ab |ab Ab");
    // With nothing selected, the first use takes the word at the caret, 8 to 10.
    item(window, "mnuESelectNext").trigger();
    EXPECT_EQ(drawn(window), "ab x ab [ab] Ab");
    // "Ab" at 11 differs in case and is passed over, so the search goes round the end and adds the
    // "ab" at 0. The one at 5 would come next and is still unselected.
    item(window, "mnuESelectNext").trigger();
    EXPECT_EQ(drawn(window), "[ab] x ab [ab] Ab");
    QTest::keyClicks(&Text1(window), QStringLiteral("Z"));
    EXPECT_EQ(drawn(window), "Z| x ab Z| Ab");
}

} // namespace
} // namespace quillet::testing
