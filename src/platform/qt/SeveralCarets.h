#pragma once

#include <string>
#include <vector>

class QsciScintillaBase;

namespace quillet {

// The edit control's several selections: Ctrl+click adds a caret, Alt+drag selects a column
// (reaching past the ends of short lines), and typing, Backspace and Delete act at every one.
void allowSeveralCarets(QsciScintillaBase& editor);

long selectionCount(const QsciScintillaBase& editor);

// Replaces every selection, in the text's order, with its piece (pieces.size() == 1: the same
// piece at each), as one undo step; each caret ends after its piece. A column selection becomes
// carets of their own first; a caret past a line's end is reached with spaces.
void replaceEverySelection(QsciScintillaBase& editor, const std::vector<std::string>& pieces);

// A caret of its own at the position, beside those there are.
void addCaret(QsciScintillaBase& editor, long position);

// Only the main selection is left.
void keepMainSelection(QsciScintillaBase& editor);

// Adds the next match of the main selection (matching case, round the end) as a selection; an
// empty selection first takes the word at the caret.
void selectNextOccurrence(QsciScintillaBase& editor);

} // namespace quillet
