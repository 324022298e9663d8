/*
 * Works out the edit that comments lines out or brings them back, without touching the text
 * itself. toggleComment picks one of three ways: a block comment around a selection inside a line,
 * line comments on whole script lines, or one block comment around all the content in markup and
 * CSS. The helpers build the full new text, and replacing then narrows it to the bytes that
 * differ. Offsets are bytes from the start of the lines handed in, and the selection returned
 * counts in the text after the edit.
 */
#include "code/CommentToggle.h"

#include <algorithm>
#include <vector>

namespace quillet {

namespace {

struct BlockMarks {
    std::string_view open;
    std::string_view close;
};

// Script shares the CSS marks; it comes here for a selection inside one line.
BlockMarks blockMarksOf(CommentSyntax syntax) {
    if (syntax == CommentSyntax::Markup)
        return {"<!--", "-->"};
    return {"/*", "*/"};
}

constexpr std::string_view kLineMark = "//";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The text with its block comment taken away, or put around it.
std::string toggledBlock(std::string_view text, BlockMarks marks) {
    const bool commented = text.size() >= marks.open.size() + marks.close.size() &&
                           text.starts_with(marks.open) && text.ends_with(marks.close);
    if (!commented)
        return std::string(marks.open) + " " + std::string(text) + " " + std::string(marks.close);
    std::string_view inner =
        text.substr(marks.open.size(), text.size() - marks.open.size() - marks.close.size());
    if (inner.size() >= 2 && inner.front() == ' ' && inner.back() == ' ')
        inner = inner.substr(1, inner.size() - 2);
    return std::string(inner);
}

// A range of bytes, end excluded, without the line end.
struct Line {
    size_t start;
    size_t end;
};

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    size_t start = 0;
    // Runs one place past the last byte so that the last line is stored as well; empty text gives
    // one empty line. A CR LF pair counts as one end: "a\r\nb" gives {0, 1} and {3, 4}.
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !isLineEnd(text[at]))
            continue;
        lines.push_back({start, at});
        if (at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    return lines;
}

// Counted in bytes, so a tab counts as one.
size_t indentationOf(std::string_view text, Line line) {
    size_t at = line.start;
    while (at < line.end && isBlank(text[at]))
        ++at;
    return at - line.start;
}

bool isBlankLine(std::string_view text, Line line) {
    return indentationOf(text, line) == line.end - line.start;
}

// Puts "// " before every line that is not blank, or takes the line comments away.
std::string toggledLineComments(std::string_view text) {
    const std::vector<Line> lines = splitLines(text);
    // Stays npos when all lines are blank, and the text is then returned unchanged.
    size_t indentation = std::string_view::npos;
    bool allCommented = true;
    for (const Line& line : lines) {
        if (isBlankLine(text, line))
            continue;
        const size_t own = indentationOf(text, line);
        indentation = std::min(indentation, own);
        // One line without a mark is enough for all to get another: "// a" and "b" become "// //
        // a" and "// b", and the next toggle takes just one mark off each.
        allCommented = allCommented && text.substr(line.start + own).starts_with(kLineMark);
    }
    if (indentation == std::string_view::npos)
        return std::string(text);
    std::string result;
    // Source bytes before this offset are dealt with. Line ends and blank lines are carried over
    // unchanged by the next append.
    size_t copied = 0;
    for (const Line& line : lines) {
        if (isBlankLine(text, line))
            continue;
        if (allCommented) {
            const size_t mark = line.start + indentationOf(text, line);
            result.append(text.substr(copied, mark - copied));
            copied = mark + kLineMark.size();
            if (copied < line.end && text[copied] == ' ')
                ++copied;
        } else {
            // The marks line up at the least indentation, so lines keep their offsets to each
            // other: four spaces and "a" above two spaces and "b" both get the mark after two
            // spaces.
            const size_t mark = line.start + indentation;
            result.append(text.substr(copied, mark - copied));
            result.append(kLineMark).append(" ");
            copied = mark;
        }
    }
    result.append(text.substr(copied));
    return result;
}

// The lines' text from the first byte that is not blank to the last one.
Line trimmed(std::string_view text) {
    // Blank text gives an empty range at its end, which toggleComment recognises by its equal
    // ends.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {text.size(), text.size()};
    return {first, text.find_last_not_of(" \t\r\n") + 1};
}

CommentEdit replacing(std::string_view lines, size_t start, size_t end, std::string replacement) {
    CommentEdit edit;
    edit.start = start;
    edit.length = end - start;
    edit.replacement = std::move(replacement);
    // Set before the narrowing below, so the selection covers the whole new text and not just the
    // changed bytes.
    edit.selectionStart = start;
    edit.selectionEnd = start + edit.replacement.size();
    // Only the bytes that change are replaced, so marks and the caret elsewhere stay put.
    const std::string_view old = lines.substr(start, end - start);
    const std::string_view fresh = edit.replacement;
    size_t prefix = 0;
    while (prefix < old.size() && prefix < fresh.size() && old[prefix] == fresh[prefix])
        ++prefix;
    // Counts only bytes after the common prefix, so the two cannot overlap. For "a\nb" turned into
    // "// a\n// b" the prefix is 0 and the suffix 1, and the final "b" is left alone.
    size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < fresh.size() - prefix &&
           old[old.size() - 1 - suffix] == fresh[fresh.size() - 1 - suffix])
        ++suffix;
    edit.start += prefix;
    edit.length = old.size() - prefix - suffix;
    // The new string is complete before it is assigned, which matters because fresh looks into the
    // replacement being overwritten.
    edit.replacement = std::string(fresh.substr(prefix, fresh.size() - prefix - suffix));
    return edit;
}

} // namespace

CommentEdit toggleComment(std::string_view lines, size_t selectionStart, size_t selectionEnd,
                          CommentSyntax syntax) {
    // The end is clamped first and the start to it, so offsets past the text or in the wrong order
    // become a caret and substr stays in range.
    selectionEnd = std::min(selectionEnd, lines.size());
    selectionStart = std::min(selectionStart, selectionEnd);
    const std::string_view selected = lines.substr(selectionStart, selectionEnd - selectionStart);
    if (!selected.empty() && selected.find_first_of("\r\n") == std::string_view::npos)
        return replacing(lines, selectionStart, selectionEnd,
                         toggledBlock(selected, blockMarksOf(syntax)));
    if (syntax == CommentSyntax::Script) {
        CommentEdit edit = replacing(lines, 0, lines.size(), toggledLineComments(lines));
        if (selected.empty()) {
            // A caret stays by the same character of its line.
            const long moved =
                static_cast<long>(edit.replacement.size()) - static_cast<long>(edit.length);
            // Signed, because uncommenting makes moved negative. Commenting "abc" with the caret
            // at 1 inserts 3 bytes and puts it at 4, still before the "b"; uncommenting "// abc"
            // with the caret at 1 would give -2, and the start of the edit, 0, is used.
            const size_t caret =
                selectionStart < edit.start
                    ? selectionStart
                    : static_cast<size_t>(std::max(static_cast<long>(edit.start),
                                                   static_cast<long>(selectionStart) + moved));
            edit.selectionStart = edit.selectionEnd = caret;
        } else {
            edit.selectionStart = 0;
            // The length of the lines after the edit, so all of them are selected.
            edit.selectionEnd = lines.size() + edit.replacement.size() - edit.length;
        }
        return edit;
    }
    const Line content = trimmed(lines);
    // Nothing to comment: the edit is empty and the selection shrinks to its start.
    if (content.start == content.end)
        return replacing(lines, selectionStart, selectionStart, {});
    CommentEdit edit =
        replacing(lines, content.start, content.end,
                  toggledBlock(lines.substr(content.start, content.end - content.start),
                               blockMarksOf(syntax)));
    // Selects the content with its new marks, or without the old ones, but not the blanks around
    // it, however little was selected before.
    edit.selectionStart = content.start;
    edit.selectionEnd = content.end + edit.replacement.size() - edit.length;
    return edit;
}

} // namespace quillet
