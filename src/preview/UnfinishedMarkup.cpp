/*
 * Reads the text from its beginning on every call and hops over whole comments, tags and raw text
 * elements until it reaches the position. The answer is yes when the construct being hopped over
 * ends only after the position, or never. Nothing is kept between calls, so the cost grows with
 * the position and with how far an open construct runs.
 */
#include "preview/UnfinishedMarkup.h"

#include "platform/AsciiCase.h"

#include <array>

namespace quillet {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The element whose content is raw text up to its end tag, when the start tag at start names one.
std::string_view rawTextElement(std::string_view text, std::size_t start) {
    static constexpr std::array<std::string_view, 4> names{"script", "style", "textarea", "title"};
    for (std::string_view name : names) {
        if (start + 1 + name.size() > text.size())
            continue;
        const std::string_view word = text.substr(start + 1, name.size());
        const std::size_t after = start + 1 + name.size();
        // The name must end here, so that "<titles>" is not taken for a title element.
        const bool ends = after == text.size() || !isAsciiLetter(text[after]);
        if (ends && equalsIgnoringAsciiCase(word, name))
            return name;
    }
    return {};
}

// Where the end tag of the raw text element begins at or after from; npos when it has none.
std::size_t rawTextEnd(std::string_view text, std::size_t from, std::string_view name) {
    for (std::size_t at = text.find("</", from); at != std::string_view::npos;
         at = text.find("</", at + 2))
        if (at + 2 + name.size() <= text.size() &&
            equalsIgnoringAsciiCase(text.substr(at + 2, name.size()), name))
            return at;
    return std::string_view::npos;
}

} // namespace

bool insideUnfinishedMarkup(std::string_view text, std::size_t position) {
    if (position > text.size())
        position = text.size();
    std::size_t at = 0;
    while (at < position) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos || open >= position)
            return false;
        if (text.compare(open, 4, "<!--") == 0) {
            const std::size_t close = text.find("-->", open + 4);
            // A position right after the closing mark is outside: in "<!--a-->", 8 bytes long, 7
            // is inside and 8 is not.
            if (close == std::string_view::npos || close + 3 > position)
                return true;
            at = close + 3;
            continue;
        }
        const bool tagStart =
            open + 1 < text.size() && (isAsciiLetter(text[open + 1]) || text[open + 1] == '/' ||
                                       text[open + 1] == '!' || text[open + 1] == '?');
        // A '<' before anything else, as in "a < b", is plain text and is stepped over.
        if (!tagStart) {
            // A lone '<' just typed is the start of a tag to come.
            if (open + 1 == position)
                return true;
            at = open + 1;
            continue;
        }
        char quote = 0;
        std::size_t end = open + 1;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            // Within quotes a '>' does not close the tag, as in title="x>y"; only the same quote
            // ends the value.
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        // In "<b>" the '>' is at 2, so position 2 is still inside and position 3 is past the tag.
        if (end >= text.size() || end >= position)
            return true;
        at = end + 1;
        const std::string_view raw =
            text[open + 1] == '/' ? std::string_view{} : rawTextElement(text, open);
        if (!raw.empty()) {
            const std::size_t rawEnd = rawTextEnd(text, at, raw);
            // The position is in the raw text, where a '<' as in "a<b" opens no tag. Otherwise the
            // scan goes on at the end tag, which is read like any other tag.
            if (rawEnd == std::string_view::npos || rawEnd >= position)
                return false;
            at = rawEnd;
        }
    }
    return false;
}

} // namespace quillet
