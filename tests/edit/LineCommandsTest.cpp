/*
 * Runs the line-editing commands on an in-memory text control and compares the text and the
 * selection before and after. Each table row goes through one path: drawn turns the marked text
 * into a control, runCases applies the command, drawing turns the result back into marked text,
 * and one undo must restore the text. Line breaks in the rows are CR, LF or CR LF, since the
 * commands must keep each break as it is.
 */
#include "edit/LineCommands.h"

#include "support/MemoryTextControl.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

// A text with its selection drawn in: "|" for the caret, "[" and "]" around a selection.
MemoryTextControl drawn(std::string text) {
    long start = 0;
    long length = 0;
    // A row carries either a caret mark or a pair of brackets. With neither, find gives npos and
    // the erase below throws out_of_range.
    if (const auto caret = text.find('|'); caret != std::string::npos) {
        start = static_cast<long>(caret);
        text.erase(caret, 1);
    } else {
        const auto open = text.find('[');
        text.erase(open, 1);
        // The closing mark is looked for after the opening one is gone, so close is already an
        // offset in the clean text. "x[ab]y" gives open 1 and close 3, hence start 1 and length 2.
        const auto close = text.find(']');
        text.erase(close, 1);
        start = static_cast<long>(open);
        length = static_cast<long>(close - open);
    }
    MemoryTextControl control(text);
    control.setSelStart(start);
    control.setSelLength(length);
    return control;
}

// The inverse of drawn, so that one string comparison checks text and selection together.
std::string drawing(const TextControl& control) {
    std::string text = control.text();
    const auto start = static_cast<std::size_t>(control.selStart());
    if (control.selLength() == 0)
        return text.insert(start, "|");
    // The closing bracket goes in first, because a "[" at start would shift the end by one: "xaby"
    // with start 1 and length 2 becomes "xab]y", then "x[ab]y".
    text.insert(start + static_cast<std::size_t>(control.selLength()), "]");
    return text.insert(start, "[");
}

struct LineCase {
    const char* what;
    const char* before;
    const char* after;
    // The return value expected of the command, which also decides whether undo is checked.
    bool changes;
};

// Runs each case, then checks that one Undo brings the text back.
template <class Command> void runCases(Command command, std::initializer_list<LineCase> cases) {
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryTextControl control = drawn(c.before);
        const std::string original = control.text();
        EXPECT_EQ(command(control), c.changes);
        EXPECT_EQ(drawing(control), c.after);
        if (c.changes) {
            // One undo must restore the text and leave nothing further to undo, so the command has
            // to group its edits into a single step. The selection after the undo is not compared.
            control.undo();
            EXPECT_EQ(control.text(), original);
            EXPECT_FALSE(control.canUndo());
        }
    }
}

// The line end passed in shows only where the copied line has none of its own: "ab\ncd|" gains CR
// LF although its other break is LF.
TEST(LineCommands, DuplicateCopiesTheSelectionOrTheCaretsLine) {
    runCases([](TextControl& text) { return DuplicateLineOrSelection(text, "\r\n"); },
             {
                 {"a line with its line end", "a|b\r\ncd", "a|b\r\nab\r\ncd", true},
                 {"the last line gets a line end", "ab\ncd|", "ab\ncd|\r\ncd", true},
                 {"an empty text", "|", "|\r\n", true},
                 {"a selection after itself", "x[ab]y", "x[ab]aby", true},
                 {"a selection over a line end", "a[b\nc]d", "a[b\nc]b\ncd", true},
             });
}

TEST(LineCommands, DeleteRemovesTheTouchedLines) {
    runCases(
        DeleteLines,
        {
            {"the caret's line", "ab\r\nc|d\r\nef", "ab\r\n|ef", true},
            {"the last line takes the line end before it", "ab\r\ncd|", "|ab", true},
            {"the only line", "a|b", "|", true},
            {"a selection ending at a line start spares that line", "[ab\ncd\n]ef", "|ef", true},
            {"an empty text", "|", "|", false},
            {"lines of mixed ends", "a\r\n[b\nc]\rd", "a\r\n|d", true},
        });
}

// Only the contents of lines change places; the breaks stay where they are. In the row with p, the
// contents a, c and an empty line become c, empty, a over the unchanged breaks LF, CR, CR LF. In
// the refused row, "b." would land before the CR and the empty line before the LF, and that CR and
// LF would then read as one break.
TEST(LineCommands, MovingLinesKeepsTheLineEndsInTheirPlaces) {
    runCases(MoveLinesUp,
             {
                 {"at the first line nothing moves", "a|b\r\ncd", "a|b\r\ncd", false},
                 {"the caret goes with its line", "ab\r\nc|d", "c|d\r\nab", true},
                 {"a last line without line end", "ab\ncd\r\ne|f", "ab\ne|f\r\ncd", true},
                 {"a selection of whole lines", "x\n[ab\ncd\n]e", "[ab\ncd\n]x\ne", true},
                 {"a selection within lines", "x\na[b\nc]d\ne", "a[b\nc]d\nx\ne", true},
                 {"a selection ending within an empty line's CR LF keeps that line",
                  "p\r\na\n[c\r\r]\nz", "p\r\n[c\n\r]a\r\nz", true},
                 {"not where a CR end would fuse with an LF", "x\n\rb|.\n\r\nd", "x\n\rb|.\n\r\nd",
                  false},
             });
    // The selection is measured again after the move: "a" leaves a CR LF for an LF, so its
    // selected length drops from 3 to 2.
    runCases(MoveLinesDown,
             {
                 {"at the last line nothing moves", "ab\r\nc|d", "ab\r\nc|d", false},
                 {"the caret goes with its line", "a|b\r\ncd", "cd\r\na|b", true},
                 {"onto a last line without line end", "a|b\ncd", "cd\na|b", true},
                 {"a selection of whole lines", "[ab\ncd\n]e\nf", "e\n[ab\ncd\n]f", true},
                 {"mixed line ends keep their order", "[a\r\n]b\nc\rd", "b\r\n[a\n]c\rd", true},
                 {"not where a CR end would fuse with an LF", "x\r|b\n\nd", "x\r|b\n\nd", false},
             });
}

// Blanks on both sides of a joint shrink to one space, and a caret ends up after that space. A
// selection ending at a line start does not touch that line, so "c" stays on its own.
TEST(LineCommands, JoinMakesOneLineWithOneSpaceAtEachJoint) {
    runCases(JoinLines,
             {
                 {"the caret's line with the next", "a|b  \r\n   cd\r\nef", "ab |cd\r\nef", true},
                 {"the last line has none to join", "ab\ncd|", "ab\ncd|", false},
                 {"selected lines", "[a\nb\r\nc]\nd", "[a b c]\nd", true},
                 {"an empty line takes no space", "a|\n\nb", "a|\nb", true},
                 {"a selection ending at a line start", "[a\nb\n]c", "[a b]\nc", true},
             });
}

// A caret means the whole text, which is selected afterwards; a selection limits the sort to its
// lines. The empty rest after a final line break is not sorted to the front, and a text already in
// order keeps its caret and gives false.
TEST(LineCommands, SortOrdersLinesAndKeepsTheLineEndsWhereTheyStand) {
    runCases(SortLines,
             {
                 {"the whole text from one line", "c\r\na|\r\nb\r\n", "[a\r\nb\r\nc\r\n]", true},
                 {"mixed line ends stay in their order", "c\r\nb\na\rd|", "[a\r\nb\nc\rd]", true},
                 {"the last line keeps having no end", "b\na|", "[a\nb]", true},
                 {"only the selected lines", "z\n[c\nb\n]a", "z\n[b\nc\n]a", true},
                 {"a shorter line comes first", "b1\nb\na\n|", "[a\nb\nb1\n]", true},
                 {"sorted lines stay", "a\nb|\nc", "a\nb|\nc", false},
                 {"one line", "a|b", "a|b", false},
             });
}

TEST(LineCommands, CaseChangesTheSelectionInTheDocumentsCharacterSet) {
    runCases(UpperCaseSelection,
             {
                 {"letters of any script", "x[straße ѐé]y", "x[STRAßE ЀÉ]y", true},
                 {"nothing selected", "ab|c", "ab|c", false},
             });
    // B is itself a hex digit, so the literals are split to end the \xfe escape before it.
    runCases(LowerCaseSelection, {
                                     {"letters of any script", "[ÀΣЖ Ab]", "[àσж ab]", true},
                                     {"stray bytes stay",
                                      "[A\xff\xfe"
                                      "B]",
                                      "[a\xff\xfe"
                                      "b]",
                                      true},
                                 });
    // In Windows-1252 the bytes C9 and E9 are the two cases of one letter, while as UTF-8 they
    // would be stray here. The second command works on the selection that the first one leaves in
    // place.
    MemoryTextControl eightBit(std::string("x\xc9t\xe9"));
    eightBit.setEncoding(TextEncoding::Windows1252);
    eightBit.setSelLength(4);
    EXPECT_TRUE(LowerCaseSelection(eightBit));
    EXPECT_EQ(eightBit.text(), "x\xe9t\xe9");
    EXPECT_TRUE(UpperCaseSelection(eightBit));
    EXPECT_EQ(eightBit.text(), "X\xc9T\xc9");
}

} // namespace
} // namespace quillet
