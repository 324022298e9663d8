#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// Lines of a document's bytes as the edit control counts them: CR LF, LF and a lone CR each end
// a line, and the text after the last line end is the last line. Lines are numbered from 1.
// Counts the lines of a text read forwards, to offsets asked for in increasing order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    // Reads on to the offset, which must not be behind the last one.
    void advanceTo(std::size_t offset);
    long line() const { return line_; }
    std::size_t lineStart() const { return lineStart_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    long line_ = 1;
    std::size_t lineStart_ = 0;
};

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
