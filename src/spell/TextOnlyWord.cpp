#include "spell/TextOnlyWord.h"

#include "html/CharacterReferences.h"
#include "html/Tags.h"
#include "platform/AsciiCase.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr std::string_view kMarks = "()[]{}\"'/<>.!:,;";
constexpr auto npos = std::string_view::npos;
// Enough text to tell a URL's scheme or a character reference; a longer one is taken as text.
constexpr size_t kLookahead = 64;

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}

bool isSchemeCharacter(char c) {
    return isLetterOrDigit(c) || c == '+' || c == '-' || c == '.';
}

// Whether a character written as a reference stands between words: a blank, a mark or a symbol.
// Letters, digits and the soft hyphen belong to the word.
bool separatesWords(char32_t c) {
    if (c < 0x80)
        return !isLetterOrDigit(static_cast<char>(c));
    if (c == 0xAA || c == 0xAD || c == 0xB5 || c == 0xBA)
        return false;
    return c <= 0xBF || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
           (c >= 0x3000 && c <= 0x303F);
}

// The length of the reference at the start of the text when it stands between words, else 0.
size_t separatingReference(std::string_view text) {
    if (text.empty() || text.front() != '&')
        return 0;
    const auto reference = readCharacterReference(text);
    return reference && separatesWords(reference->characters.front()) ? reference->length : 0;
}

// A scheme and "://", or the usual beginnings of an address without one.
bool startsUrl(std::string_view text) {
    if (startsWithIgnoringAsciiCase(text, "WWW.") || startsWithIgnoringAsciiCase(text, "MAILTO:"))
        return true;
    if (text.empty() || !isLetter(text[0]))
        return false;
    const auto schemeEnd = std::find_if_not(text.begin(), text.end(), isSchemeCharacter);
    return std::string_view(schemeEnd, text.end()).starts_with("://");
}

// Something before an "@" and a dot somewhere after it.
bool isEmailAddress(std::string_view word) {
    const size_t at = word.find('@');
    return at != npos && at > 0 && word.find('.', at + 1) != npos;
}

struct WordSpan {
    // At a blank, "<", "/" or a reference that stands between words; npos when the text ends
    // first.
    size_t end;
    // Just past the word's last character that is no mark.
    size_t kept;
};

WordSpan spanWord(std::string_view text) {
    size_t kept = 0;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (kBlanks.find(c) != npos || c == '<' || c == '/')
            return {at, kept};
        if (c == '&') {
            if (const auto reference = readCharacterReference(text.substr(at))) {
                if (separatesWords(reference->characters.front()))
                    return {at, kept};
                at += reference->length;
                kept = at;
                continue;
            }
        }
        ++at;
        if (kMarks.find(c) == npos)
            kept = at;
    }
    return {npos, kept};
}

WordExtent passOver(size_t bytes) {
    return WordExtent{0, static_cast<long>(bytes)};
}

// The piece at the start of the text under the rules for a page's text, markup aside.
std::optional<WordExtent> measureText(std::string_view text, bool reachesEnd) {
    const char first = text.front();
    if (kBlanks.find(first) != npos || kMarks.find(first) != npos)
        return passOver(1);
    if (const size_t reference = separatingReference(text))
        return passOver(reference);

    auto [end, kept] = spanWord(text);
    if (end == npos) {
        if (!reachesEnd)
            return std::nullopt;
        end = text.size();
    }
    if (startsUrl(text) || isEmailAddress(text.substr(0, end))) {
        // The whole address, slashes and references included, up to a blank or markup.
        const size_t linkEnd = text.find_first_of(" \t\r\n\f\v<");
        if (linkEnd == npos)
            return reachesEnd ? std::optional(passOver(text.size())) : std::nullopt;
        return passOver(linkEnd);
    }
    return WordExtent{static_cast<long>(kept), static_cast<long>(kept)};
}

bool holdsWords(std::string_view attribute) {
    const std::string name = lowerCaseAscii(attribute);
    return name == "alt" || name == "title";
}

// From a place between the attributes of a tag, which the text holds up to its ">": up to the
// next value whose words are checked, or past the tag.
PagePiece betweenAttributes(std::string_view tag, size_t from) {
    for (auto attribute = nextAttribute(tag, from); attribute;
         attribute = nextAttribute(tag, attribute->end)) {
        const std::string_view name =
            tag.substr(attribute->nameStart, attribute->nameEnd - attribute->nameStart);
        if (attribute->valueEnd > attribute->valueStart && holdsWords(name))
            return {passOver(attribute->valueStart),
                    {PagePlace::Kind::Value, attribute->valueEnd - attribute->valueStart,
                     attribute->quote != '\0'}};
    }
    return {passOver(tag.size()), {}};
}

std::optional<PagePiece> inTag(std::string_view text, bool reachesEnd, size_t from) {
    const size_t end = tagEnd(text, from);
    if (end == npos)
        return reachesEnd ? std::optional(PagePiece{passOver(text.size()), {}}) : std::nullopt;
    return betweenAttributes(text.substr(0, end), from);
}

std::optional<PagePiece> inValue(std::string_view text, bool reachesEnd, PagePlace place) {
    if (place.valueLeft == 0)
        return place.quoted ? PagePiece{passOver(1), {PagePlace::Kind::Tag}}
                            : inTag(text, reachesEnd, 0);
    // A value ends where it ends, whatever follows it.
    const auto extent = measureText(text.substr(0, place.valueLeft), true);
    place.valueLeft -= std::min(place.valueLeft, static_cast<size_t>(extent->next));
    return PagePiece{*extent, place};
}

std::optional<PagePiece> atMarkup(std::string_view text, bool reachesEnd) {
    // A start tag's attributes are read once, from its name's end.
    if (text.size() >= 2 && isLetter(text[1])) {
        size_t nameEnd = 1;
        while (nameEnd < text.size() && isNameCharacter(text[nameEnd]))
            ++nameEnd;
        return inTag(text, reachesEnd, nameEnd);
    }
    const size_t length = markupLength(text);
    if (length == npos)
        return reachesEnd ? std::optional(PagePiece{passOver(text.size()), {}}) : std::nullopt;
    return PagePiece{passOver(length), {}};
}

} // namespace

std::optional<PagePiece> measureTextOnlyWord(std::string_view text, bool reachesEnd,
                                             PagePlace place) {
    if (text.empty())
        return std::nullopt;
    switch (place.kind) {
    case PagePlace::Kind::Tag:
        return inTag(text, reachesEnd, 0);
    case PagePlace::Kind::Value:
        return inValue(text, reachesEnd, place);
    case PagePlace::Kind::Text:
        break;
    }
    if (!reachesEnd && text.size() < kLookahead)
        return std::nullopt;
    if (text.front() == '<')
        return atMarkup(text, reachesEnd);
    const auto extent = measureText(text, reachesEnd);
    if (!extent)
        return std::nullopt;
    return PagePiece{*extent, {}};
}

std::optional<std::string> textOnlySpelling(std::string_view word, TextEncoding encoding) {
    auto spelling = decodeCharacterReferences(word, encoding);
    if (!spelling)
        return spelling;
    const std::string softHyphen = encoding == TextEncoding::Utf8 ? "\xC2\xAD" : "\xAD";
    for (size_t at = spelling->find(softHyphen); at != npos; at = spelling->find(softHyphen, at))
        spelling->erase(at, softHyphen.size());
    return spelling;
}

} // namespace quillet
