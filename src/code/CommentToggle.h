#pragma once

#include <string>
#include <string_view>

namespace quillet {

// How a language comments code out: markup and CSS only with a block comment, JavaScript with a
// line comment, and with a block comment inside a line.
enum class CommentSyntax {
    Markup,
    Css,
    Script,
};

// What Toggle Comment does: the bytes [start, start + length) become replacement, and then
// [selectionStart, selectionEnd) is selected, all counted from the start of the lines it was
// given.
struct CommentEdit {
    size_t start = 0;
    size_t length = 0;
    std::string replacement;
    size_t selectionStart = 0;
    size_t selectionEnd = 0;
};

// Toggles the comment of the lines, which run from the start of the selection's first line to
// the end of its last (line end left out), with the selection [selectionStart, selectionEnd)
// among them. A selection within a line is wrapped in a block comment, or unwrapped when it is
// one; otherwise the lines are: each with "// " in JavaScript (at the least indentation of
// those that are not blank), all together in one block comment in markup and CSS; lines that
// are all commented so are uncommented. Toggling twice gives back the bytes.
CommentEdit toggleComment(std::string_view lines, size_t selectionStart, size_t selectionEnd,
                          CommentSyntax syntax);

} // namespace quillet
