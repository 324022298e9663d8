/*
 * Finds and replaces matches in a text control. Each command takes a fresh copy of the control's
 * text, compiles the options and scans the copy, so its offsets hold only until the control's text
 * changes. Between calls only the control's selection carries the position: it marks the current
 * hit, from which the next search goes on. A pattern or replacement that is not valid is reported
 * and leaves the text as it is.
 */
#include "edit/Replace.h"

#include "edit/MatchScan.h"
#include "edit/Replacement.h"
#include "edit/Search.h"
#include "platform/MessageBox.h"
#include "platform/TextControl.h"

#include <optional>
#include <string>

namespace quillet {

namespace {

// The target's text as it is now and the pattern to search it for.
struct Searched {
    // Declared first because subject is built from it, and members are initialised in the order of
    // their declaration.
    std::string text;
    SearchSubject subject;
    Pattern pattern;

    Searched(const SearchOptions& options, const TextControl& target)
        : text(target.text()), subject(text, target.encoding()), pattern(options) {}
};

void sayNotFound(const SearchOptions& options, MessageBox& messages) {
    messages.show("Cannot find \"" + options.text + "\"", MessageButtons::Ok, MessageIcon::None,
                  "Text Not Found");
}

void select(TextControl& target, TextRange range) {
    target.setSelStart(static_cast<long>(range.start));
    target.setSelLength(static_cast<long>(range.length()));
    target.repaint();
}

// The match to select from the selection on; nullopt after telling why there is none.
std::optional<TextRange> nextMatch(Searched& searched, int direction, TextRange selection,
                                   MessageBox& messages, const SearchOptions& options) {
    // Patterns run forward only, so a search upwards scans from the start of the text and keeps
    // the last match that begins before the selection. With matches at 2, 10 and 20 and the
    // selection at 20, it gives the one at 10.
    MatchScan scan(searched.pattern, searched.subject,
                   direction == kSearchDown ? selection.end : 0);
    std::optional<TextRange> found;
    MatchStatus status;
    while ((status = scan.next()) == MatchStatus::Found) {
        const TextRange match = scan.group(0);
        if (direction == kSearchDown) {
            // An empty match at the caret is where the last search stopped; without this step,
            // finding "^" again would stay there for good.
            if (match == selection && selection.length() == 0)
                continue;
            found = match;
            break;
        }
        if (match.start >= selection.start)
            break;
        found = match;
    }
    // A failed upward scan also drops a match it already had, as a nearer one may lie in the part
    // not scanned.
    if (status == MatchStatus::Failed) {
        messages.warn(searched.pattern.failure());
        return std::nullopt;
    }
    // The search does not wrap round at either end of the text.
    if (!found)
        sayNotFound(options, messages);
    return found;
}

bool checkPattern(const Searched& searched, MessageBox& messages) {
    if (!searched.pattern.valid())
        messages.warn(searched.pattern.error());
    return searched.pattern.valid();
}

TextRange selectionOf(const TextControl& target) {
    const auto start = static_cast<std::size_t>(target.selStart());
    return {start, start + static_cast<std::size_t>(target.selLength())};
}

} // namespace

bool FindMatch(const SearchOptions& options, int direction, TextControl& target,
               MessageBox& messages) {
    // An empty text would match at every position, so it is turned down without a message.
    if (options.text.empty())
        return false;
    Searched searched(options, target);
    if (!checkPattern(searched, messages))
        return false;
    const auto match = nextMatch(searched, direction, selectionOf(target), messages, options);
    if (match)
        select(target, *match);
    return match.has_value();
}

bool ReplaceMatch(const SearchOptions& options, std::string_view replacement, int direction,
                  TextControl& target, MessageBox& messages) {
    if (options.text.empty())
        return false;
    Searched searched(options, target);
    if (!checkPattern(searched, messages))
        return false;
    const Replacement replacing(replacement, options.regularExpression, target.encoding(),
                                searched.pattern.groupCount());
    if (!replacing.error().empty()) {
        messages.warn(replacing.error());
        return false;
    }
    const TextRange selection = selectionOf(target);
    // The scan starts at the selection but sees the whole text, so lookbehind works as it did when
    // the hit was found.
    MatchScan scan(searched.pattern, searched.subject, selection.start);
    const MatchStatus status = scan.next();
    if (status == MatchStatus::Failed) {
        messages.warn(searched.pattern.failure());
        return false;
    }
    // Only a selection that is exactly a match is replaced. With "ca" selected and "cat" searched
    // for, the ranges differ, and the call merely goes on to the next match.
    const bool replacedSelection = status == MatchStatus::Found && scan.group(0) == selection;
    if (replacedSelection) {
        std::string replaced;
        replacing.appendTo(replaced, searched.text, scan);
        target.setSelText(replaced);
        // The next match is looked for from the replacement on, as from a hit.
        const auto end = static_cast<std::size_t>(target.selStart());
        // Relies on the caret standing behind the inserted text: 5 bytes put in at 10 leave it at
        // 15, and 10 to 15 is selected. A search down then goes on from 15 and does not look into
        // the replacement.
        select(target, {end - replaced.size(), end});
    }
    // Reads the control's text anew, since the copy here is out of date after a replacement. Its
    // result is dropped: the caller learns whether something was replaced, not whether another
    // match follows.
    FindMatch(options, direction, target, messages);
    return replacedSelection;
}

// Builds the new text completely before touching the control, so a scan that fails or grows too
// large changes nothing and returns 0.
long ReplaceAll(const SearchOptions& options, std::string_view replacement, TextControl& target,
                MessageBox& messages, std::size_t largestText) {
    if (options.text.empty())
        return 0;
    Searched searched(options, target);
    if (!checkPattern(searched, messages))
        return 0;
    const Replacement replacing(replacement, options.regularExpression, target.encoding(),
                                searched.pattern.groupCount());
    if (!replacing.error().empty()) {
        messages.warn(replacing.error());
        return 0;
    }
    MatchScan scan(searched.pattern, searched.subject);
    const std::string_view text = searched.text;
    std::optional<std::size_t> first;
    std::size_t last = 0;
    std::string replaced;
    long count = 0;
    MatchStatus status;
    while ((status = scan.next()) == MatchStatus::Found) {
        const TextRange match = scan.group(0);
        // Both marks start at the first match, so the text before it is not copied. Replacing "-"
        // by "+" in "a-b-c" gives first 1, last 4 and "+b+" for the bytes between.
        if (!first)
            last = *(first = match.start);
        replaced.append(text.substr(last, match.start - last));
        replacing.appendTo(replaced, text, scan);
        last = match.end;
        ++count;
        // Checked after each match, so that a runaway result is stopped while it is being built.
        if (text.size() + replaced.size() > largestText) {
            messages.warn("Nothing was replaced: the text would grow beyond " +
                          std::to_string(largestText / (1024 * 1024)) + " MB.");
            return 0;
        }
    }
    if (status == MatchStatus::Failed) {
        messages.warn(searched.pattern.failure());
        return 0;
    }
    if (count == 0) {
        sayNotFound(options, messages);
        return 0;
    }
    // A single change from the first match's start to the last one's end, so one undo takes back
    // all the replacements.
    target.beginUndoAction();
    target.setSelStart(static_cast<long>(*first));
    target.setSelLength(static_cast<long>(last - *first));
    target.setSelText(replaced);
    target.endUndoAction();
    target.repaint();
    messages.inform(std::to_string(count) +
                        (count == 1 ? " occurrence replaced." : " occurrences replaced."),
                    "Replace");
    return count;
}

} // namespace quillet
