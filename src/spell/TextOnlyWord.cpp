#include "spell/TextOnlyWord.h"

#include "html/CharacterReferences.h"
#include "html/Tags.h"
#include "platform/AsciiCase.h"
#include "spell/WordCharacter.h"

#include <algorithm>
#include <array>
#include <span>

namespace quillet {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr auto npos = std::string_view::npos;
// Enough text to tell a URL's scheme or a character reference; a longer one is taken as text.
constexpr size_t kLookahead = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A typeset apostrophe or hyphen, and the plain one that word lists hold.
struct TypesetMark {
    std::string_view typeset;
    char plain;
};
constexpr std::array<TypesetMark, 3> kTypesetUtf8{
    {{"\xE2\x80\x99", '\''}, {"\xE2\x80\x90", '-'}, {"\xE2\x80\x91", '-'}}};
constexpr std::array<TypesetMark, 1> kTypeset1252{{{"\x92", '\''}}};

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

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool holdsWord(WordCharacter kind) {
    return kind == WordCharacter::Letter || kind == WordCharacter::Digit ||
           kind == WordCharacter::Invisible;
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

// The length of a colour written as "#" and 3, 4, 6 or 8 hex digits, else 0.
size_t hexColourLength(std::string_view text) {
    if (!text.starts_with('#'))
        return 0;
    const size_t digits =
        std::find_if_not(text.begin() + 1, text.end(), isHexDigit) - text.begin() - 1;
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8)
        return 0;
    const size_t end = digits + 1;
    return end < text.size() && isLetterOrDigit(text[end]) ? 0 : end;
}

// Where the word that starts the text ends: at the first character apart from words, or at a
// joiner that no letter or digit follows; npos when the text ends first.
size_t spanWord(std::string_view text, TextEncoding encoding) {
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (isLetterOrDigit(c)) {
            ++at;
            continue;
        }
        if (kBlanks.find(c) != npos || c == '<')
            return at;
        const WordCharacterAt character = wordCharacterAt(text.substr(at), encoding);
        if (character.kind == WordCharacter::Apart)
            return at;
        if (character.kind == WordCharacter::Joiner) {
            const size_t after = at + character.length;
            if (after >= text.size())
                return npos;
            if (!holdsWord(wordCharacterAt(text.substr(after), encoding).kind))
                return at;
        }
        at += character.length;
    }
    return npos;
}

WordExtent passOver(size_t bytes) {
    return WordExtent{0, static_cast<long>(bytes)};
}

// The piece at the start of the text under the rules for a page's text, markup aside.
std::optional<WordExtent> measureText(std::string_view text, bool reachesEnd,
                                      TextEncoding encoding) {
    if (kBlanks.find(text.front()) != npos)
        return passOver(1);
    // Read as Windows-1252, a byte-order mark is three characters that are no text either.
    if (text.starts_with(kByteOrderMark))
        return passOver(kByteOrderMark.size());
    if (const size_t colour = hexColourLength(text))
        return passOver(colour);
    const WordCharacterAt first = wordCharacterAt(text, encoding);
    if (first.kind != WordCharacter::Letter && first.kind != WordCharacter::Digit)
        return passOver(first.length);

    size_t end = spanWord(text, encoding);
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
    return WordExtent{static_cast<long>(end), static_cast<long>(end)};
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

std::optional<PagePiece> inValue(std::string_view text, bool reachesEnd, TextEncoding encoding,
                                 PagePlace place) {
    if (place.valueLeft == 0)
        return place.quoted ? PagePiece{passOver(1), {PagePlace::Kind::Tag}}
                            : inTag(text, reachesEnd, 0);
    // A value ends where it ends, whatever follows it.
    const auto extent = measureText(text.substr(0, place.valueLeft), true, encoding);
    place.valueLeft -= std::min(place.valueLeft, static_cast<size_t>(extent->next));
    return PagePiece{*extent, place};
}

// Where "</" and the name stand in the text from from on, any letter case; npos when nowhere.
size_t findClosingTag(std::string_view text, size_t from, std::string_view name) {
    for (size_t at = text.find("</", from); at != npos; at = text.find("</", at + 2)) {
        const std::string_view closing = text.substr(at + 2);
        if (startsWithIgnoringAsciiCase(closing, name) &&
            (closing.size() == name.size() || !isNameCharacter(closing[name.size()])))
            return at;
    }
    return npos;
}

// A script or style element from its start tag up to its end tag: code, not prose.
std::optional<PagePiece> rawTextElement(std::string_view text, bool reachesEnd,
                                        std::string_view name) {
    const size_t startEnd = tagEnd(text, 1 + name.size());
    const size_t close = startEnd == npos ? npos : findClosingTag(text, startEnd, name);
    if (close == npos)
        return reachesEnd ? std::optional(PagePiece{passOver(text.size()), {}}) : std::nullopt;
    return PagePiece{passOver(close), {}};
}

std::optional<PagePiece> atMarkup(std::string_view text, bool reachesEnd) {
    // A start tag's attributes are read once, from its name's end.
    if (text.size() >= 2 && isLetter(text[1])) {
        size_t nameEnd = 1;
        while (nameEnd < text.size() && isNameCharacter(text[nameEnd]))
            ++nameEnd;
        const std::string_view name = text.substr(1, nameEnd - 1);
        const bool selfClosing = text.substr(0, tagEnd(text, nameEnd)).ends_with("/>");
        for (const std::string_view rawText : {"script", "style"})
            if (equalsIgnoringAsciiCase(name, rawText) && !selfClosing)
                return rawTextElement(text, reachesEnd, rawText);
        return inTag(text, reachesEnd, nameEnd);
    }
    const size_t length = markupLength(text);
    if (length == npos)
        return reachesEnd ? std::optional(PagePiece{passOver(text.size()), {}}) : std::nullopt;
    return PagePiece{passOver(length), {}};
}

} // namespace

std::optional<PagePiece> measureTextOnlyWord(std::string_view text, bool reachesEnd,
                                             TextEncoding encoding, PagePlace place) {
    if (text.empty())
        return std::nullopt;
    switch (place.kind) {
    case PagePlace::Kind::Tag:
        return inTag(text, reachesEnd, 0);
    case PagePlace::Kind::Value:
        return inValue(text, reachesEnd, encoding, place);
    case PagePlace::Kind::Text:
        break;
    }
    if (!reachesEnd && text.size() < kLookahead)
        return std::nullopt;
    if (text.front() == '<')
        return atMarkup(text, reachesEnd);
    const auto extent = measureText(text, reachesEnd, encoding);
    if (!extent)
        return std::nullopt;
    return PagePiece{*extent, {}};
}

std::optional<WordExtent> measureProseWord(std::string_view text, bool reachesEnd,
                                           TextEncoding encoding) {
    if (text.empty() || (!reachesEnd && text.size() < kLookahead))
        return std::nullopt;
    return measureText(text, reachesEnd, encoding);
}

std::optional<std::string> textOnlySpelling(std::string_view word, TextEncoding encoding) {
    auto spelling = decodeCharacterReferences(word, encoding);
    if (!spelling)
        return spelling;
    const bool utf8 = encoding == TextEncoding::Utf8;
    const std::string_view softHyphen = utf8 ? "\xC2\xAD" : "\xAD";
    const std::span<const TypesetMark> typeset = utf8 ? std::span<const TypesetMark>(kTypesetUtf8)
                                                      : std::span<const TypesetMark>(kTypeset1252);
    std::string spelt;
    spelt.reserve(spelling->size());
    for (std::string_view rest = *spelling; !rest.empty();) {
        if (rest.starts_with(softHyphen)) {
            rest.remove_prefix(softHyphen.size());
            continue;
        }
        const auto mark = std::ranges::find_if(
            typeset, [&](const TypesetMark& each) { return rest.starts_with(each.typeset); });
        spelt += mark == typeset.end() ? rest.front() : mark->plain;
        rest.remove_prefix(mark == typeset.end() ? 1 : mark->typeset.size());
    }
    return spelt;
}

} // namespace quillet
