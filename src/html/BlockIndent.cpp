/*
 * Keeps a stack of the elements a line has opened and not yet closed, in the order they were
 * opened, and answers whether any are left once the line's tags run out.
 */
#include "html/BlockIndent.h"

#include "html/Tags.h"
#include "html/TextWindow.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillet {

namespace {

// HTML's phrasing elements and the older ones of their kind, sorted.
constexpr std::string_view kInlineElements[] = {
    "a",     "abbr",     "acronym", "b",      "bdi",    "bdo",      "big",    "button", "cite",
    "code",  "data",     "del",     "dfn",    "em",     "font",     "i",      "ins",    "kbd",
    "label", "mark",     "meter",   "nobr",   "output", "progress", "q",      "rp",     "rt",
    "ruby",  "s",        "samp",    "select", "small",  "span",     "strike", "strong", "sub",
    "sup",   "textarea", "time",    "tt",     "u",      "var",
};

} // namespace

bool isInlineElement(std::string_view name) {
    // The search compares bytes, so the name is lower-cased first, and an entry added out of order
    // could make other names go unfound.
    const std::string lower = lowerCaseAscii(name);
    return std::binary_search(std::begin(kInlineElements), std::end(kInlineElements),
                              std::string_view(lower));
}

bool opensBlock(std::string_view line) {
    const TextWindow window{std::string(line), 0};
    TagWalker walker(window, 0);
    std::vector<std::string> open;
    while (const auto tag = walker.next()) {
        if (tag->closing) {
            const auto match =
                std::find_if(open.rbegin(), open.rend(),
                             [&](const std::string& name) { return tag->named(name); });
            // Drops the matched name and whatever was opened after it: in "<ul><li></ul>" the
            // closing tag clears both. Stepping the reverse iterator once before base() makes the
            // erase start at the match itself. A closing tag without a match changes nothing.
            if (match != open.rend())
                open.erase(std::next(match).base(), open.end());
        } else if (tag->opensElement() && !isInlineElement(tag->name)) {
            open.push_back(tag->name);
        }
    }
    return !open.empty();
}

} // namespace quillet
