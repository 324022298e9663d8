#pragma once

#include <string>
#include <string_view>

namespace quillet {

// Lines of a document's bytes as the edit control counts them: CR LF, LF and a lone CR each end
// a line, and the text after the last line end is the last line. Lines are numbered from 1.
long lineCount(std::string_view text);
long lineOfOffset(std::string_view text, long offset);
// Where the line starts; past the last line, where the last line starts.
long lineStartOffset(std::string_view text, long line);

// How the lines of a document end, for the status bar: one kind throughout, or a mix. A text
// without a line end counts as CR LF, what Enter inserts.
enum class LineEnds { CrLf, Lf, Cr, Mixed };
LineEnds lineEndsOf(std::string_view text);
const char* lineEndsName(LineEnds ends);

// What the Go To Line box's text asks for: a line of the document, or why it cannot be gone to.
struct LineRequest {
    long line = 0;
    std::string problem;
};
LineRequest readLineNumber(std::string_view typed, long lastLine);

} // namespace quillet
