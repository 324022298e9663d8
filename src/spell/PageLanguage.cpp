/*
 * Finds the first real html tag in a capitalised copy of the page's beginning, then looks between
 * it and the next ">" for a lang attribute with a value. The copy serves only for searching; the
 * result is cut from the page itself.
 */
#include "spell/PageLanguage.h"

#include "platform/AsciiCase.h"

namespace quillet {

namespace {

// Small letters need no test, because the text looked at is already in capitals.
bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_';
}

} // namespace

std::string pageLanguage(std::string_view page) {
    const std::string head = upperCaseAscii(page.substr(0, kPageLanguageReach));
    size_t tag = head.find("<HTML");
    // Passes over longer tag names that merely begin with HTML.
    while (tag != std::string::npos && tag + 5 < head.size() && isNameCharacter(head[tag + 5]))
        tag = head.find("<HTML", tag + 5);
    if (tag == std::string::npos)
        return {};
    // A tag that is not closed within reach runs to the end of head.
    const size_t end = std::min(head.find('>', tag), head.size());
    for (size_t at = head.find("LANG", tag); at < end; at = head.find("LANG", at + 4)) {
        // The attribute lang or xml:lang, not a longer name that ends in it.
        if (isNameCharacter(head[at - 1]) && head[at - 1] != ':')
            continue;
        size_t value = head.find_first_not_of(" \t\r\n", at + 4);
        if (value >= end || head[value] != '=')
            continue;
        value = head.find_first_not_of(" \t\r\n", value + 1);
        if (value >= end)
            return {};
        const char quote = head[value];
        const bool quoted = quote == '"' || quote == '\'';
        const size_t from = quoted ? value + 1 : value;
        const size_t to = quoted ? head.find(quote, from) : head.find_first_of(" \t\r\n>", from);
        // Offsets in head are used in page as they are, so "en-GB" keeps its letter case. A
        // missing closing quote gives npos, which min cuts back to end.
        return std::string(page.substr(from, std::min(to, end) - from));
    }
    return {};
}

} // namespace quillet
