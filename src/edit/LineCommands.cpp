/*
 * Edits lines in a text control by building the new characters from a copy of its text and writing
 * them back as one replaced range. The commands on whole lines get the spans of the touched lines
 * first, then hand the new text to replaceRange with the selection to leave behind. Moves and
 * sorts go through reorder, which notes where each old line went, and keepsEveryLine, which can
 * refuse the result before anything is written. Spans and selections read at the start are offsets
 * into the old text, so what depends on them is worked out against that copy.
 */
#include "edit/LineCommands.h"

#include "edit/LineSpans.h"
#include "edit/TextCase.h"
#include "platform/TextControl.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace quillet {

namespace {

// Half-open offsets into the string that text() returns; start equal to end is a bare caret.
struct Selection {
    std::size_t start;
    std::size_t end;
};

Selection selectionOf(const TextControl& text) {
    const auto start = static_cast<std::size_t>(text.selStart());
    return {start, start + static_cast<std::size_t>(text.selLength())};
}

// end must not lie before start: the difference is unsigned and would wrap round.
void select(TextControl& text, std::size_t start, std::size_t end) {
    text.setSelStart(static_cast<long>(start));
    text.setSelLength(static_cast<long>(end - start));
}

// Replaces [start, end) as one undo step and selects [selStart, selEnd) of the new text.
void replaceRange(TextControl& text, std::size_t start, std::size_t end,
                  std::string_view replacement, Selection after) {
    UndoStep step(text);
    // setSelText acts on the current selection, so the range is selected first; after counts in
    // the new text and can be applied only once that is in. An empty range makes this an
    // insertion, an empty replacement a deletion.
    select(text, start, end);
    text.setSelText(replacement);
    select(text, after.start, after.end);
}

std::string_view contentOf(std::string_view text, const LineSpan& line) {
    return text.substr(line.start, line.contentLength());
}

// The lines put in the order given (order[i] is the old line that comes i-th), each line end
// staying in its place; starts[j] is where old line j's characters begin in the result, ends[j]
// just past the line end that follows them there.
struct Reordered {
    std::string text;
    std::vector<std::size_t> starts;
    std::vector<std::size_t> ends;
};

// The lines must follow one another without gaps, and order must name each index once. For
// "a\r\nbb" and order {1, 0} the text becomes "bb\r\na", with starts {4, 0} and ends {5, 4}.
Reordered reorder(std::string_view text, const std::vector<LineSpan>& lines,
                  const std::vector<std::size_t>& order) {
    Reordered result;
    result.starts.resize(lines.size());
    result.ends.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineSpan& moved = lines[order[i]];
        result.starts[order[i]] = lines.front().start + result.text.size();
        result.text += contentOf(text, moved);
        // The line end is taken from place i and not from the moved line, so a last line without
        // one still has none.
        result.text += text.substr(lines[i].contentEnd, lines[i].end - lines[i].contentEnd);
        result.ends[order[i]] = lines.front().start + result.text.size();
    }
    return result;
}

// Where a position of the old text stands after the reordering: within a moved line at the same
// column (between the CR and the LF of its end, at its end), anywhere else where it was (the
// reordered block keeps its length).
std::size_t positionAfter(std::size_t position, const std::vector<LineSpan>& lines,
                          const Reordered& reordered) {
    for (std::size_t j = 0; j < lines.size(); ++j)
        if (position >= lines[j].start &&
            (position < lines[j].end || position == lines[j].contentEnd))
            return reordered.starts[j] +
                   std::min(position - lines[j].start, lines[j].contentLength());
    return position;
}

// A selection that ends at the start of a line ends after the line before it, wherever that went.
std::size_t selectionEndAfter(Selection selection, const std::vector<LineSpan>& lines,
                              const Reordered& reordered) {
    // Moving the second line of "a\nb\n" up with [2, 4) selected must give end 2; positionAfter
    // alone would leave 4 and take in the other line too.
    if (selection.end > selection.start)
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (lines[j].hasLineEnd() && selection.end == lines[j].end)
                return reordered.ends[j];
            // Within the CR LF of an empty line, which has no column to keep: the line stays in.
            if (lines[j].contentLength() == 0 && selection.end > lines[j].start &&
                selection.end < lines[j].end)
                return reordered.ends[j];
        }
    return positionAfter(selection.end, lines, reordered);
}

// A CR counts only when no LF follows it, so a CR LF is counted once, at its LF.
std::size_t lineEndCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    return count;
}

// With line ends left in place, a CR end can come to stand just before an empty line's LF and
// fuse with it into one CR LF: such a reordering would lose a line, and is not made.
bool keepsEveryLine(std::string_view bytes, const std::vector<LineSpan>& lines,
                    const Reordered& reordered) {
    // The byte before the block is counted too, as a fusion can cross that edge: in "a\rb\n\n",
    // moving the empty third line up would put an LF right after the CR, and the count would fall
    // from 3 to 2.
    const std::size_t before = lines.front().start > 0 ? 1 : 0;
    const std::size_t after = lines.back().end < bytes.size() ? 1 : 0;
    const std::size_t start = lines.front().start - before;
    const std::size_t length = lines.back().end - lines.front().start;
    const std::string changed = std::string(bytes.substr(start, before)) + reordered.text +
                                std::string(bytes.substr(lines.back().end, after));
    return lineEndCount(changed) == lineEndCount(bytes.substr(start, before + length + after));
}

// Returns false with the text untouched when a line would be lost, so the check has to come before
// replaceRange.
bool applyOrder(TextControl& text, std::string_view bytes, const std::vector<LineSpan>& lines,
                const std::vector<std::size_t>& order, Selection selection) {
    const Reordered reordered = reorder(bytes, lines, order);
    if (!keepsEveryLine(bytes, lines, reordered))
        return false;
    replaceRange(text, lines.front().start, lines.back().end, reordered.text,
                 {positionAfter(selection.start, lines, reordered),
                  selectionEndAfter(selection, lines, reordered)});
    return true;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmedRight(std::string_view part) {
    while (!part.empty() && isBlank(part.back()))
        part.remove_suffix(1);
    return part;
}

std::string_view trimmedLeft(std::string_view part) {
    while (!part.empty() && isBlank(part.front()))
        part.remove_prefix(1);
    return part;
}

bool changeCase(TextControl& text, std::string (*map)(std::string_view, TextEncoding)) {
    const std::string selected = text.selText();
    if (selected.empty())
        return false;
    const std::string mapped = map(selected, text.encoding());
    // A selection that the mapping leaves as it is makes no undo step.
    if (mapped == selected)
        return false;
    const Selection selection = selectionOf(text);
    replaceRange(text, selection.start, selection.end, mapped,
                 {selection.start, selection.start + mapped.size()});
    return true;
}

} // namespace

bool DuplicateLineOrSelection(TextControl& text, std::string_view lineEnd) {
    const Selection selection = selectionOf(text);
    if (selection.end > selection.start) {
        const std::string selected = text.selText();
        // Inserting at the selection's end shifts nothing before it, so the old offsets still mark
        // the first copy.
        replaceRange(text, selection.end, selection.end, selected, selection);
        return true;
    }
    const std::string bytes = text.text();
    const LineSpan line = lineAt(bytes, selection.start);
    if (line.hasLineEnd())
        replaceRange(text, line.end, line.end,
                     std::string_view(bytes).substr(line.start, line.end - line.start), selection);
    else
        replaceRange(text, line.end, line.end, std::string(lineEnd) + bytes.substr(line.start),
                     selection);
    return true;
}

bool DeleteLines(TextControl& text) {
    const Selection selection = selectionOf(text);
    const std::string bytes = text.text();
    if (bytes.empty())
        return false;
    const std::vector<LineSpan> lines = linesOfSelection(bytes, selection.start, selection.end);
    std::size_t start = lines.front().start;
    const std::size_t end = lines.back().end;
    // A block without a line end of its own takes the one before it: for b in "a\r\nb", start goes
    // from 3 to 1 and "a" is left. Here start - 1 falls between CR and LF, which lineAt counts to
    // the line above.
    if (!lines.back().hasLineEnd() && start > 0)
        start = lineAt(bytes, start - 1).contentEnd;
    // After that step back, the caret goes to the start of the line that is now the last.
    const std::size_t caret = start < lines.front().start ? lineAt(bytes, start).start : start;
    replaceRange(text, start, end, "", {caret, caret});
    return true;
}

bool MoveLinesUp(TextControl& text) {
    const Selection selection = selectionOf(text);
    const std::string bytes = text.text();
    const std::vector<LineSpan> block = linesOfSelection(bytes, selection.start, selection.end);
    if (block.front().start == 0)
        return false;
    std::vector<LineSpan> lines{lineAt(bytes, block.front().start - 1)};
    lines.insert(lines.end(), block.begin(), block.end());
    std::vector<std::size_t> order(lines.size());
    // A block of two lines gives {1, 2, 0}: the block first, then the line from above it.
    std::iota(order.begin(), order.end() - 1, 1);
    order.back() = 0;
    return applyOrder(text, bytes, lines, order, selection);
}

bool MoveLinesDown(TextControl& text) {
    const Selection selection = selectionOf(text);
    const std::string bytes = text.text();
    std::vector<LineSpan> lines = linesOfSelection(bytes, selection.start, selection.end);
    // After a final line end there is still an empty last line, so a block can move below that:
    // "a\n" becomes "\na".
    if (!lines.back().hasLineEnd())
        return false;
    lines.push_back(lineAt(bytes, lines.back().end));
    std::vector<std::size_t> order(lines.size());
    // A block of two lines gives {2, 0, 1}: the line from below first, then the block.
    order.front() = lines.size() - 1;
    std::iota(order.begin() + 1, order.end(), 0);
    return applyOrder(text, bytes, lines, order, selection);
}

bool JoinLines(TextControl& text) {
    const Selection selection = selectionOf(text);
    const std::string bytes = text.text();
    std::vector<LineSpan> lines = linesOfSelection(bytes, selection.start, selection.end);
    if (lines.size() == 1) {
        if (!lines.front().hasLineEnd())
            return false;
        lines.push_back(lineAt(bytes, lines.front().end));
    }
    std::string joined(contentOf(bytes, lines.front()));
    std::size_t joint = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Trimmed again in each round, as the line added last may end in blanks. "a  ", an empty
        // line and "  b" give "a b": the empty line adds no space of its own.
        joined.resize(trimmedRight(joined).size());
        const std::string_view next = trimmedLeft(contentOf(bytes, lines[i]));
        if (!joined.empty() && !next.empty())
            joined += ' ';
        // Ends up where the last line's characters begin, which is where a bare caret is put: 2 in
        // "a b".
        joint = joined.size();
        joined += next;
    }
    const std::size_t start = lines.front().start;
    const Selection after = selection.end > selection.start
                                ? Selection{start, start + joined.size()}
                                : Selection{start + joint, start + joint};
    // Stopping at contentEnd leaves the last line's own line end in the text.
    replaceRange(text, start, lines.back().contentEnd, joined, after);
    return true;
}

bool SortLines(TextControl& text) {
    const Selection selection = selectionOf(text);
    const std::string bytes = text.text();
    std::vector<LineSpan> lines = linesOfSelection(bytes, selection.start, selection.end);
    if (lines.size() == 1) {
        // This leaves out the empty line after a final line end, which would otherwise sort to the
        // top.
        const std::vector<LineSpan> all = linesOfSelection(bytes, 0, bytes.size());
        lines = all;
    }
    if (lines.size() < 2)
        return false;
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return contentOf(bytes, lines[a]) < contentOf(bytes, lines[b]);
    });
    // The sort is stable, so ascending indexes mean that no line moves, and no undo step is made.
    // The lines b, a, b give {1, 0, 2} and go on.
    if (std::is_sorted(order.begin(), order.end()))
        return false;
    const Reordered reordered = reorder(bytes, lines, order);
    if (!keepsEveryLine(bytes, lines, reordered))
        return false;
    const std::size_t start = lines.front().start;
    replaceRange(text, start, lines.back().end, reordered.text,
                 {start, start + reordered.text.size()});
    return true;
}

bool UpperCaseSelection(TextControl& text) {
    return changeCase(text, upperCaseText);
}

bool LowerCaseSelection(TextControl& text) {
    return changeCase(text, lowerCaseText);
}

} // namespace quillet
