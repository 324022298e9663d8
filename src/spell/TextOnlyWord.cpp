#include "spell/TextOnlyWord.h"

#include "platform/AsciiCase.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr std::string_view kMarks = "()[]{}\"'/<>.!:,;";
// Enough text to tell a URL's scheme or a character reference; a longer one is taken as text.
constexpr size_t kLookahead = 64;

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}

bool isSchemeCharacter(char c) {
    return isLetterOrDigit(c) || c == '+' || c == '-' || c == '.';
}

// The length of the character reference at the start of the text, 0 when none is there.
size_t referenceLength(std::string_view text) {
    if (text.size() < 3 || text[0] != '&')
        return 0;
    size_t at = 1;
    bool (*allowed)(char) = isLetterOrDigit;
    if (text[1] == '#') {
        const bool hex = text[2] == 'x' || text[2] == 'X';
        at = hex ? 3 : 2;
        allowed = hex ? isHexDigit : isDigit;
    } else if (!isLetter(text[1])) {
        return 0;
    }
    const size_t first = at;
    while (at < text.size() && at < kLookahead && allowed(text[at]))
        ++at;
    return at > first && at < text.size() && text[at] == ';' ? at + 1 : 0;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && upperCaseAscii(text.substr(0, prefix.size())) == prefix;
}

// A scheme and "://", or the usual beginnings of an address without one.
bool startsUrl(std::string_view text) {
    if (startsWithNoCase(text, "WWW.") || startsWithNoCase(text, "MAILTO:"))
        return true;
    if (text.empty() || !isLetter(text[0]))
        return false;
    const auto schemeEnd = std::find_if_not(text.begin(), text.end(), isSchemeCharacter);
    return std::string_view(schemeEnd, text.end()).starts_with("://");
}

// Something before an "@" and a dot somewhere after it.
bool isEmailAddress(std::string_view word) {
    const size_t at = word.find('@');
    return at != std::string_view::npos && at > 0 &&
           word.find('.', at + 1) != std::string_view::npos;
}

// Where the word starting the text ends: at a blank, "<", "/" or a character reference.
size_t wordEnd(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (kBlanks.find(c) != std::string_view::npos || c == '<' || c == '/' ||
            (c == '&' && referenceLength(text.substr(at)) > 0))
            return at;
    }
    return std::string_view::npos;
}

WordExtent passOver(size_t bytes) {
    return WordExtent{0, static_cast<long>(bytes)};
}

} // namespace

std::optional<WordExtent> measureTextOnlyWord(std::string_view text, bool reachesEnd) {
    if (text.empty() || (!reachesEnd && text.size() < kLookahead))
        return std::nullopt;
    const char first = text.front();
    if (first == '<') {
        const size_t close = text.find('>');
        if (close == std::string_view::npos)
            return reachesEnd ? std::optional(passOver(text.size())) : std::nullopt;
        return passOver(close + 1);
    }
    if (kBlanks.find(first) != std::string_view::npos ||
        kMarks.find(first) != std::string_view::npos)
        return passOver(1);
    if (const size_t reference = referenceLength(text))
        return passOver(reference);

    size_t end = wordEnd(text);
    if (end == std::string_view::npos) {
        if (!reachesEnd)
            return std::nullopt;
        end = text.size();
    }
    const std::string_view word = text.substr(0, end);
    if (startsUrl(text) || isEmailAddress(word)) {
        // The whole address, slashes and references included, up to a blank or markup.
        const size_t linkEnd = text.find_first_of(" \t\r\n\f\v<");
        if (linkEnd == std::string_view::npos)
            return reachesEnd ? std::optional(passOver(text.size())) : std::nullopt;
        return passOver(linkEnd);
    }
    const size_t kept = word.find_last_not_of(kMarks) + 1;
    return WordExtent{static_cast<long>(kept), static_cast<long>(kept)};
}

} // namespace quillet
