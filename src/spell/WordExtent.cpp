/*
 * Cuts the first word off a piece of text at its first space or line feed, then drops one closing
 * mark and works out where the following word starts.
 */
#include "spell/WordExtent.h"

#include "spell/SpellText.h"

namespace quillet {

namespace {

bool endsWithMark(std::string_view selected) {
    const std::string_view word = trimTrailingSpaces(selected);
    return !word.empty() && std::string_view(".!:,;").find(word.back()) != std::string_view::npos;
}

} // namespace

std::optional<WordExtent> measureWord(std::string_view text, bool reachesEnd) {
    const size_t end = text.find_first_of(" \n");
    if (end == std::string_view::npos && !reachesEnd)
        return std::nullopt;

    WordExtent word;
    if (end == std::string_view::npos) {
        word.length = static_cast<long>(text.size());
        word.next = word.length;
    } else if (text[end] == ' ') {
        word.length = static_cast<long>(end) + 1;
        word.next = word.length;
        // The two bytes are the space and the mark before it: "end. So" gives length 5, then 3,
        // while next stays 5.
        if (endsWithMark(text.substr(0, static_cast<size_t>(word.length))))
            word.length -= 2;
    } else {
        // CR LF, or a line feed alone.
        const long lineBreak = end > 0 && text[end - 1] == '\r' ? 2 : 1;
        word.length = static_cast<long>(end) + 1 - lineBreak;
        word.next = word.length + lineBreak;
    }
    // Before a line break, next then falls on the break itself: "end.\r\n" ends with length 3 and
    // next 4, so the break is measured afterwards as an empty word.
    if (endsWithMark(text.substr(0, static_cast<size_t>(word.length)))) {
        word.length -= 1;
        word.next = word.length + 1;
    }
    return word;
}

} // namespace quillet
