/*
 * Presses Enter, Tab, Shift+Tab and Home in document windows and compares the outcome with a
 * drawing of the text, in which "|" is the caret and "[" "]" the selection. The helper window()
 * turns a drawing into an open document, press() sends the key and drawn() turns the result back
 * into a drawing. Options go through the settings that all windows of a test share, so the table
 * tests put them back to "0" before each case. The last test changes them from the Options menu
 * and checks both the open window and a later one.
 */
#include "support/FormFixture.h"

#include "edit/forms/Indentation.h"

#include <QTest>

namespace quillet::testing {
namespace {

using Sci = QsciScintillaBase;

class Indenting : public FormTest {
protected:
    // A window of that caption holding the text drawn with "|" at the caret, the options given
    // turned on first.
    frmNotePad* window(std::string drawing, std::initializer_list<const char*> options = {},
                       const char* caption = "INDEX.HTM") {
        // The options are saved before the frame starts and before the window opens, so both find
        // them set. Later calls in a test reuse the frame and add a window to it.
        for (const char* option : options)
            services.settings.save("Options", option, "1");
        if (!frame_)
            start();
        // The drawing has to hold a "|": without one, find gives npos and erase throws.
        const auto caret = drawing.find('|');
        drawing.erase(caret, 1);
        frmNotePad* opened = &frame().openDocumentWindow(caption, "", drawing);
        opened->textControl().setSelStart(static_cast<long>(caret));
        return opened;
    }

    // The closing mark goes in first, because inserting "[" at the start would move the end by
    // one.
    static std::string drawn(frmNotePad* window) {
        std::string text = window->textControl().text();
        const auto start = static_cast<std::size_t>(window->textControl().selStart());
        const auto length = static_cast<std::size_t>(window->textControl().selLength());
        if (length == 0)
            return text.insert(start, "|");
        return text.insert(start + length, "]").insert(start, "[");
    }

    static void press(frmNotePad* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Text1(window), key, modifiers);
    }
};

TEST_F(Indenting, EnterKeepsTheIndentOnlyWithTheOptionOn) {
    // The caption matters as well as the options: "<ul>" adds a level in INDEX.HTM but not in
    // NOTES.TXT. With IndentWithSpaces that level is eight spaces, the width when none has been
    // chosen. The case with "a\n  b" gets "\n" because the document uses it.
    const struct {
        const char* what;
        const char* before;
        std::initializer_list<const char*> options;
        const char* caption;
        const char* after;
    } cases[] = {
        {"the designed Enter", "  abc|", {}, "INDEX.HTM", "  abc\r\n|"},
        {"the line's blanks", " \tabc|", {"AutoIndent"}, "NOTES.TXT", " \tabc\r\n \t|"},
        {"a level more after a block", "  <ul>|", {"AutoIndent"}, "INDEX.HTM", "  <ul>\r\n  \t|"},
        {"with spaces",
         "<div>|",
         {"AutoIndent", "IndentWithSpaces"},
         "INDEX.HTM",
         "<div>\r\n        |"},
        {"no level in a text file", "<ul>|", {"AutoIndent"}, "NOTES.TXT", "<ul>\r\n|"},
        {"no level after an inline element", "  <b>|", {"AutoIndent"}, "INDEX.HTM", "  <b>\r\n  |"},
        {"the document's own line end", "a\n  b|", {"AutoIndent"}, "NOTES.TXT", "a\n  b\n  |"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A case names only the options it turns on, so those left by the case before have to be
        // turned off here.
        services.settings.save("Options", "AutoIndent", "0");
        services.settings.save("Options", "IndentWithSpaces", "0");
        frmNotePad* opened = window(c.before, c.options, c.caption);
        const std::string before = opened->textControl().text();
        press(opened, Qt::Key_Return);
        EXPECT_EQ(drawn(opened), c.after);
        // A single undo has to remove the line end together with the indent.
        opened->textControl().undo();
        EXPECT_EQ(opened->textControl().text(), before);
    }
}

TEST_F(Indenting, EnterIndentsAtEveryCaret) {
    frmNotePad* opened = window("  a|\r\n\tb", {"AutoIndent"}, "NOTES.TXT");
    // After the "|" is taken out the text is 7 bytes long, so the second caret stands behind "b".
    // Each caret copies the blanks of its own line: two spaces for the first, a tab for the
    // second.
    Text1(opened).SendScintilla(Sci::SCI_ADDSELECTION, 7UL, 7L);
    press(opened, Qt::Key_Return);
    EXPECT_EQ(opened->textControl().text(), "  a\r\n  \r\n\tb\r\n\t");
}

TEST_F(Indenting, TabAndShiftTabIndentTheSelectedLinesButNotOneTheSelectionEndsAt) {
    // In the first case the selection runs from 3 to 9 and ends just before "d", so that line
    // stays as it is. In the last one, width 2 takes "a" from four spaces to two and "b" from two
    // to none, while "c" has nothing to give up.
    const struct {
        const char* what;
        std::initializer_list<const char*> options;
        const char* width;
        Qt::KeyboardModifiers modifiers;
        const char* before;
        const char* after;
    } cases[] = {
        {"a tab each", {}, "8", {}, "a\r\n[b\r\nc\r\n]d", "a\r\n[\tb\r\n\tc\r\n]d"},
        {"spaces of the width", {"IndentWithSpaces"}, "4", {}, "[a\nb]", "[    a\n    b]"},
        {"out again",
         {"IndentWithSpaces"},
         "2",
         Qt::ShiftModifier,
         "[    a\n  b\nc]",
         "[  a\nb\nc]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services.settings.save("Options", "IndentWithSpaces", "0");
        services.settings.save("Options", kIndentWidthKey, c.width);
        std::string drawing = c.before;
        // "]" is looked for after "[" has been erased, so both offsets hold for the bare text and
        // their difference is the length of the selection.
        const auto open = drawing.find('[');
        drawing.erase(open, 1);
        const auto close = drawing.find(']');
        drawing.erase(close, 1);
        frmNotePad* opened = window("|" + drawing, c.options, "NOTES.TXT");
        opened->textControl().setSelLength(static_cast<long>(close - open));
        opened->textControl().setSelStart(static_cast<long>(open));
        opened->textControl().setSelLength(static_cast<long>(close - open));
        // Qt reports Shift+Tab as Key_Backtab, so the plain Tab key would not stand for it.
        press(opened, c.modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, c.modifiers);
        EXPECT_EQ(drawn(opened), c.after);
    }
}

TEST_F(Indenting, HomeGoesToTheLinesFirstCharacterThenToItsStart) {
    // The first Home stops before "a", after the four blanks; the second goes on to column 0.
    frmNotePad* opened = window("x\r\n    abc|", {}, "NOTES.TXT");
    press(opened, Qt::Key_Home);
    EXPECT_EQ(drawn(opened), "x\r\n    |abc");
    press(opened, Qt::Key_Home);
    EXPECT_EQ(drawn(opened), "x\r\n|    abc");
}

TEST_F(Indenting, TheWidthIsChosenInTheOptionsMenuAndKept) {
    frmNotePad* opened = window("|a", {}, "NOTES.TXT");
    ScintillaEditor& editor = Text1(opened);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETTABWIDTH), 8);
    EXPECT_TRUE(item(opened, "mnuOIndentWidth8").isChecked());
    item(opened, "mnuOIndentWidth4").trigger();
    // The check marks are read after this refresh; the tab width in the editor is asked of
    // Scintilla directly.
    frame().refreshCommands();
    EXPECT_EQ(services.settings.get("Options", kIndentWidthKey), "4");
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETTABWIDTH), 4);
    EXPECT_TRUE(item(opened, "mnuOIndentWidth4").isChecked());
    EXPECT_FALSE(item(opened, "mnuOIndentWidth8").isChecked());
    item(opened, "mnuOIndentWithSpaces").trigger();
    // 0 means that Scintilla indents with spaces in place of tabs.
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETUSETABS), 0);
    // A window opened later takes them too.
    frame().NewDocument();
    EXPECT_EQ(Text1(active()).SendScintilla(Sci::SCI_GETTABWIDTH), 4);
    EXPECT_EQ(Text1(active()).SendScintilla(Sci::SCI_GETUSETABS), 0);
}

} // namespace
} // namespace quillet::testing
