/*
 * Checks that an edit control shows its whole text however its window was opened, tiled, cascaded
 * or left behind by others that closed. The tests write files with a known number of lines, open
 * them through the real menus and lists, and then ask Scintilla about its layout instead of
 * comparing pixels. Every step that moves or opens windows is followed by settle(), so that
 * pending events have run before the layout is read, except in the margin test, where the width
 * must be right at once.
 */
#include "support/FormFixture.h"

#include <QScrollBar>

#include <algorithm>

namespace quillet::testing {
namespace {

class DrawnText : public FormTest {
protected:
    // Each line ends in CR LF, and Scintilla counts the empty line after the last one too: a count
    // of 60 gives a document of 61 lines.
    std::string writeLines(const std::string& name, int count) {
        std::string text;
        for (int k = 1; k <= count; ++k)
            text += "line " + std::to_string(k) + "\r\n";
        writeFileBytes(home.file(name), text);
        return home.file(name);
    }
    void openByDialog(const std::string& path) {
        // The answer has to be queued before the menu item is triggered, because the dialog is
        // asked during the trigger.
        services.dialog.openAnswers.push_back(path);
        item(active(), "mnuFOpen").trigger();
        settle();
    }
};

// Fixes the argument to unsigned long, so that callers need not choose among the overloads of
// SendScintilla.
long send(ScintillaEditor& editor, unsigned int message, unsigned long argument = 0) {
    return editor.SendScintilla(message, argument);
}

// Checks that the window's edit control lays out and would draw every line of its text: each
// line has a row of its own, the scroll bar reaches the last one, and each row on screen sits
// one line height below the one before.
void expectWholeTextDrawn(frmNotePad* window, long lines) {
    SCOPED_TRACE(window->caption());
    ScintillaEditor& editor = Text1(window);
    // Ends only this helper when it fails; the caller goes on to the next window.
    ASSERT_EQ(send(editor, ScintillaEditor::SCI_GETLINECOUNT), lines);
    // Holds when no line is wrapped or hidden: the last line then has the same number on screen as
    // in the document.
    EXPECT_EQ(send(editor, ScintillaEditor::SCI_VISIBLEFROMDOCLINE,
                   static_cast<unsigned long>(lines - 1)),
              lines - 1);
    const long onScreen = send(editor, ScintillaEditor::SCI_LINESONSCREEN);
    // With 61 lines and 20 on screen the bar must reach 41. A text that fits entirely gives 0, not
    // a negative number.
    EXPECT_EQ(editor.verticalScrollBar()->maximum(), std::max(0L, lines - onScreen));
    const long first = send(editor, ScintillaEditor::SCI_GETFIRSTVISIBLELINE);
    const long height = send(editor, ScintillaEditor::SCI_TEXTHEIGHT);
    for (long row = 0; row < std::min(onScreen, lines - first); ++row) {
        const long line = first + row;
        EXPECT_EQ(
            send(editor, ScintillaEditor::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(line)),
            line);
        const long start =
            send(editor, ScintillaEditor::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        // This message takes the position as its second argument and ignores the first. The plain
        // send() therefore asks about position 0, the start of the text, and the other call about
        // the start of the row's line.
        EXPECT_EQ(send(editor, ScintillaEditor::SCI_POINTYFROMPOSITION, 0UL) + row * height,
                  editor.SendScintilla(ScintillaEditor::SCI_POINTYFROMPOSITION, 0UL, start))
            << "line " << line;
    }
}

TEST_F(DrawnText, EveryWindowShowsItsWholeTextHoweverItWasOpenedTiledClosedOrCascaded) {
    start(writeLines("a.html", 60));
    frmNotePad* fromCommandLine = active();
    openByDialog(writeLines("b.html", 40));
    frmNotePad* fromDialog = active();
    const std::string recent = writeLines("c.txt", 25);
    frame().openRecentFile(recent);
    settle();
    frmNotePad* fromRecentList = active();
    frame().NewDocument();
    frmNotePad* made = active();
    made->textControl().setText("one\r\ntwo\r\nthree");
    settle();

    // The files have one line more than was written, for the empty last line. The text set by hand
    // has no final line end and so has exactly three.
    const std::pair<frmNotePad*, long> windows[] = {
        {fromCommandLine, 61}, {fromDialog, 41}, {fromRecentList, 26}, {made, 3}};
    item(active(), "mnuWTile").trigger();
    settle();
    for (const auto& [window, lines] : windows)
        expectWholeTextDrawn(window, lines);

    closeWindow(fromRecentList);
    openByDialog(writeLines("d.htm", 30));
    item(active(), "mnuWCascade").trigger();
    settle();
    for (const auto& [window, lines] : windows)
        if (window != fromRecentList)
            expectWholeTextDrawn(window, lines);
    expectWholeTextDrawn(active(), 31);
}

TEST_F(DrawnText, AFileOpenedWhileFortyOthersAreOpenLeavesEveryOneWhole) {
    start();
    for (int k = 1; k <= 41; ++k)
        openByDialog(writeLines("page" + std::to_string(k) + ".html", 10 + k));
    item(active(), "mnuWTile").trigger();
    settle();
    const QList<frmNotePad*> windows = frame().notePads();
    ASSERT_EQ(windows.size(), 42);
    // The start's empty window comes first.
    for (int k = 1; k <= 41; ++k)
        expectWholeTextDrawn(windows[k], 11 + k);
}

TEST_F(DrawnText, TheLineNumberMarginOfAFileOpenedFromDiskHoldsItsLastLineNumberAtOnce) {
    start();
    item(active(), "mnuOLineNumbers").trigger();
    // From two digits to three: the margin must have grown for the second file, not kept the width
    // of the first.
    for (const int lines : {10, 947}) {
        SCOPED_TRACE(lines);
        // There is no line end after the last line, so the highest line number is exactly the
        // value of lines.
        std::string text = "first";
        for (int k = 2; k <= lines; ++k)
            text += "\r\nline";
        writeFileBytes(home.file("numbered.txt"), text);
        frame().LoadFileIntoDocument(home.file("numbered.txt"));
        ScintillaEditor& editor = Text1(active());
        const std::string last = std::to_string(lines);
        // Measures the last number in the style the margin draws it with. There is no settle()
        // after loading, since a later correction would come too late.
        const long needed = editor.SendScintilla(
            ScintillaEditor::SCI_TEXTWIDTH,
            static_cast<unsigned long>(ScintillaEditor::STYLE_LINENUMBER), last.c_str());
        EXPECT_GT(send(editor, ScintillaEditor::SCI_GETMARGINWIDTHN, 0), needed);
    }
}

} // namespace
} // namespace quillet::testing
