#pragma once

#include <string_view>

namespace quillet {

class TextControl;

// The commands of Edit > Lines. Each works on the whole lines the selection touches (a selection
// that ends at the start of a line leaves that line alone), is one undo step, and returns whether
// it changed the text. Line ends stay where they stand: lines that change places take each
// other's characters, so a text of mixed line ends keeps its line ends in their order and its last
// line keeps having none when it had none.

// Copies the selection after itself; without one, the caret's line after itself. A last line
// without a line end is parted from its copy by lineEnd.
bool DuplicateLineOrSelection(TextControl& text, std::string_view lineEnd);
// Removes the lines; removing the last line removes the line end before it, so no empty line is
// left where the text ended.
bool DeleteLines(TextControl& text);
// The lines change places with the line above or below; the selection moves with them.
bool MoveLinesUp(TextControl& text);
bool MoveLinesDown(TextControl& text);
// Joins the lines into one (the caret's line with the next when only one is touched): each line
// end and the blanks around it become one space, none beside an empty side.
bool JoinLines(TextControl& text);
// Sorts the lines by their bytes, equal lines keeping their order; the whole text when the
// selection touches one line. A line end that ends the text stays the text's end.
bool SortLines(TextControl& text);
// The selection's letters in capitals or small letters, in the document's character set.
bool UpperCaseSelection(TextControl& text);
bool LowerCaseSelection(TextControl& text);

} // namespace quillet
