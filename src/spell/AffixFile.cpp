/*
 * Examines the text of a hunspell affix file before it is used: whether it has the keywords of
 * one, which character set it declares, and which line holds bytes outside a set. All three walk
 * the text through forEachLine and stop at the first line that settles the answer.
 */
#include "spell/AffixFile.h"

#include <algorithm>
#include <array>

namespace quillet {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Calls take with each line of the text, without its line break, and its number from 1, until
// take returns false.
template <typename Take> void forEachLine(std::string_view text, Take take) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    for (std::size_t number = 1; !text.empty(); ++number) {
        // A last line without a break ends at the text's end, and the min below keeps the step
        // past the break within the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!take(line, number))
            return;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// Whether the line begins with the keyword followed by a space or a tab, as hunspell parts its
// lines.
bool startsWithKeyword(std::string_view line, std::string_view keyword) {
    return line.size() > keyword.size() && line.starts_with(keyword) &&
           (line[keyword.size()] == ' ' || line[keyword.size()] == '\t');
}

} // namespace

bool looksLikeAffixFile(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return false;
    bool found = false;
    forEachLine(text, [&](std::string_view line, std::size_t) {
        for (const std::string_view keyword : {"SET", "TRY", "SFX", "PFX", "FLAG", "REP", "KEY"})
            found = found || startsWithKeyword(line, keyword);
        return !found;
    });
    return found;
}

std::string declaredCharset(std::string_view text) {
    std::string charset = "ISO8859-1";
    forEachLine(text, [&](std::string_view line, std::size_t) {
        if (!startsWithKeyword(line, "SET"))
            return true;
        constexpr std::string_view kSpaces = " \t";
        // The keyword and its separator fill the first 4 characters. "SET  UTF-8 x" gives start 5
        // and end 10, so "UTF-8"; with nothing after the keyword both are the line's size and the
        // name is empty.
        const std::size_t start = std::min(line.find_first_not_of(kSpaces, 4), line.size());
        const std::size_t end = std::min(line.find_first_of(kSpaces, start), line.size());
        charset = std::string(line.substr(start, end - start));
        return false;
    });
    return charset;
}

std::size_t firstLineOutsideSet(std::string_view text, const CharsetConverter& toUtf8) {
    constexpr std::array<std::string_view, 6> kRead = {"TRY", "KEY", "REP", "MAP", "PFX", "SFX"};
    std::size_t outside = 0;
    forEachLine(text, [&](std::string_view line, std::size_t number) {
        const bool read = std::ranges::any_of(
            kRead, [&](std::string_view keyword) { return startsWithKeyword(line, keyword); });
        // Other lines, comments among them, may hold bytes outside the set without being reported.
        if (read && !toUtf8.convert(line))
            outside = number;
        return outside == 0;
    });
    return outside;
}

} // namespace quillet
