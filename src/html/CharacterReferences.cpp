/*
 * Converts between characters and HTML character references such as &eacute; or &#233;. A built-in
 * list of names is parsed on first use and kept for the run, and two indexes are derived from it,
 * one by character for writing and one by name for reading. Writers turn characters into
 * references, either those outside ASCII or those an encoding cannot hold. The reader takes one
 * reference at the start of a text, and decodeCharacterReferences applies it along a whole text.
 */
#include "html/CharacterReferences.h"

#include "html/NamedReferenceList.h"
#include "platform/AsciiCase.h"
#include "platform/MessageBox.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace quillet {

namespace {

// The list is read as pairs of a name and its hexadecimal codes, joined by + where a name stands
// for several characters: "2242+0338" becomes U+2242 followed by U+0338. A code that is not
// hexadecimal makes std::stoul throw.
std::vector<NamedReference> readList() {
    std::vector<NamedReference> list;
    std::istringstream lines(kNamedReferenceList);
    std::string name;
    std::string codes;
    while (lines >> name >> codes) {
        NamedReference reference{name, {}};
        std::istringstream parts(codes);
        for (std::string code; std::getline(parts, code, '+');)
            reference.characters += static_cast<char32_t>(std::stoul(code, nullptr, 16));
        list.push_back(std::move(reference));
    }
    // Names sort without regard to case. For eacute and Eacute the lowered forms are equal, so the
    // greater in bytes comes first: e is 0x65 and E is 0x45, which puts eacute ahead.
    std::stable_sort(list.begin(), list.end(),
                     [](const NamedReference& a, const NamedReference& b) {
                         const std::string lowerA = lowerCaseAscii(a.name);
                         const std::string lowerB = lowerCaseAscii(b.name);
                         // ASCII puts capitals first; the reader looks for the small letters first.
                         return lowerA != lowerB ? lowerA < lowerB : a.name > b.name;
                     });
    return list;
}

long capitals(const std::string& name) {
    return std::count_if(name.begin(), name.end(),
                         [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

// Which of two names of the same character a writer would rather read.
bool preferred(const std::string& a, const std::string& b) {
    // Length decides first, then fewer capitals, then byte order: nbsp beats NonBreakingSpace by 4
    // to 16, and amp beats AMP by 0 capitals to 3. Distinct names never tie, so the choice does
    // not depend on the list's order.
    if (a.size() != b.size())
        return a.size() < b.size();
    if (capitals(a) != capitals(b))
        return capitals(a) < capitals(b);
    return a < b;
}

const std::map<char32_t, std::string>& namesByCharacter() {
    static const std::map<char32_t, std::string> names = [] {
        std::map<char32_t, std::string> best;
        for (const NamedReference& reference : namedReferences()) {
            // Names for several characters are left out, as the map is asked about one character
            // at a time.
            if (reference.characters.size() != 1)
                continue;
            // emplace leaves an existing entry alone, so the earlier name stays unless the new one
            // is preferred.
            auto [entry, added] = best.emplace(reference.characters[0], reference.name);
            if (!added && preferred(reference.name, entry->second))
                entry->second = reference.name;
        }
        return best;
    }();
    return names;
}

// The named references by name, byte for byte, for looking names up.
const std::vector<const NamedReference*>& referencesByName() {
    static const std::vector<const NamedReference*> byName = [] {
        std::vector<const NamedReference*> list;
        // The pointers hold because namedReferences returns a static list that does not change
        // once built.
        for (const NamedReference& reference : namedReferences())
            list.push_back(&reference);
        // The lookup's binary search needs plain byte order, which the list's own caseless order
        // does not give.
        std::sort(list.begin(), list.end(), [](const NamedReference* a, const NamedReference* b) {
            return a->name < b->name;
        });
        return list;
    }();
    return byName;
}

// The cast matters in these three tests: a char above 0x7F may be negative, which the C functions
// do not accept.
bool isAsciiAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isDecimalDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Expects a hexadecimal digit: F becomes f, and 'f' - 'a' + 10 is 15.
unsigned long digitValue(char digit) {
    return isDecimalDigit(digit) ? static_cast<unsigned long>(digit - '0')
                                 : static_cast<unsigned long>(std::tolower(digit) - 'a' + 10);
}

// The character a numeric reference stands for, as browsers read the number.
char32_t numberedCharacter(unsigned long code) {
    // Numbers from 0x80 to 0x9F are read as Windows-1252 bytes and not as control characters:
    // &#150; is 0x96, the en dash U+2013.
    if (code >= 0x80 && code <= 0x9F) {
        const std::u16string character =
            decodeText(std::string(1, static_cast<char>(code)), TextEncoding::Windows1252);
        return character.size() == 1 ? character[0] : 0xFFFD;
    }
    // Zero, surrogates and numbers beyond Unicode give the replacement character.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    return static_cast<char32_t>(code);
}

} // namespace

const std::vector<NamedReference>& namedReferences() {
    static const std::vector<NamedReference> list = readList();
    return list;
}

// The preferred name is used if there is one, otherwise the decimal number: U+00E9 gives &eacute;
// and U+4E00 gives &#19968;.
std::string characterReference(char32_t character) {
    const auto& names = namesByCharacter();
    if (const auto named = names.find(character); named != names.end())
        return "&" + named->second + ";";
    return "&#" + std::to_string(static_cast<unsigned long>(character)) + ";";
}

// ASCII is copied as it is, & included, so markup and references already in the text stay
// unchanged.
std::string withCharacterReferences(std::string_view bytes, TextEncoding encoding) {
    std::string out;
    if (encoding == TextEncoding::Windows1252) {
        // Every Windows-1252 character lies in the Basic Multilingual Plane: one unit each.
        for (const char16_t character : decodeText(bytes, encoding))
            if (character < 0x80)
                out += static_cast<char>(character);
            else
                out += characterReference(character);
        return out;
    }
    size_t at = 0;
    while (at < bytes.size()) {
        const Utf8Character character = decodeUtf8(bytes.substr(at));
        // A length of one with a code of 0x80 or more marks a malformed byte, which is copied
        // unchanged. The bytes C3 A9 have length two and become &eacute;, while a lone E9 stays.
        const bool wellFormed = character.length > 1 || character.code < 0x80;
        if (character.code < 0x80 || !wellFormed)
            out.append(bytes.substr(at, static_cast<size_t>(character.length)));
        else
            out += characterReference(character.code);
        at += static_cast<size_t>(character.length);
    }
    return out;
}

std::string encodeWithReferences(std::u16string_view text, TextEncoding encoding) {
    std::string out;
    // Going by code points keeps surrogate pairs together, so a character beyond U+FFFF gives one
    // reference and not two.
    for (const char32_t point : codePoints(text)) {
        std::u16string character;
        appendUtf16(character, point);
        if (const auto bytes = encodeText(character, encoding))
            out += *bytes;
        else
            out += characterReference(point);
    }
    return out;
}

std::optional<ReadReference> readCharacterReference(std::string_view text) {
    // Longer than any name, or than any number with a few leading zeros.
    constexpr size_t kLongest = 40;
    // The shortest form, such as &a;, has three characters; the test also makes text[1] and
    // text[2] readable below.
    if (text.size() < 3 || text[0] != '&')
        return std::nullopt;
    const bool numbered = text[1] == '#';
    const bool hex = numbered && (text[2] == 'x' || text[2] == 'X');
    const size_t first = numbered ? (hex ? 3 : 2) : 1;
    bool (*allowed)(char) = hex ? isHexDigit : numbered ? isDecimalDigit : isAsciiAlnum;
    // In &#xE9; the digits start at 3 and the scan stops at 5, on the semicolon, so the length
    // returned is 6.
    size_t at = first;
    while (at < text.size() && at < kLongest && allowed(text[at]))
        ++at;
    // A reference needs at least one digit or letter and its closing semicolon, so neither &#; nor
    // &amp without one is read.
    if (at == first || at >= text.size() || text[at] != ';')
        return std::nullopt;
    const std::string_view digits = text.substr(first, at - first);
    if (numbered) {
        unsigned long code = 0;
        // The value is capped at 0x110000, just past Unicode's last code, so long numbers cannot
        // overflow and end as the replacement character.
        for (const char digit : digits)
            code = std::min<unsigned long>(code * (hex ? 16 : 10) + digitValue(digit), 0x110000);
        return ReadReference{at + 1, std::u32string(1, numberedCharacter(code))};
    }
    const auto& byName = referencesByName();
    const auto found = std::lower_bound(byName.begin(), byName.end(), digits,
                                        [](const NamedReference* reference, std::string_view name) {
                                            return reference->name < name;
                                        });
    // lower_bound gives the first name not less than the one sought, so equality still has to be
    // tested; case counts.
    if (found == byName.end() || (*found)->name != digits)
        return std::nullopt;
    return ReadReference{at + 1, (*found)->characters};
}

// Works on the whole text or not at all: one reference whose characters the encoding cannot hold
// makes the result empty.
std::optional<std::string> decodeCharacterReferences(std::string_view bytes,
                                                     TextEncoding encoding) {
    std::string out;
    size_t at = 0;
    while (at < bytes.size()) {
        // With no & left, find gives npos and the minimum turns it into the end of the text.
        const size_t ampersand = std::min(bytes.find('&', at), bytes.size());
        out.append(bytes.substr(at, ampersand - at));
        at = ampersand;
        if (at == bytes.size())
            break;
        const auto reference = readCharacterReference(bytes.substr(at));
        if (!reference) {
            // An & that starts no reference is kept, and the scan goes on right behind it.
            out += '&';
            ++at;
            continue;
        }
        std::u16string characters;
        for (const char32_t point : reference->characters)
            appendUtf16(characters, point);
        const auto encoded = encodeText(characters, encoding);
        if (!encoded)
            return std::nullopt;
        out += *encoded;
        // Decoded characters are not read again: &amp;lt; becomes &lt; and not a < sign.
        at += reference->length;
    }
    return out;
}

std::string referenceQuestion(TextEncoding encoding) {
    return cannotHoldMessage(encoding) + " Insert it as an HTML character reference?";
}

// A refusal returns no text, which differs from an empty text that was accepted.
std::optional<std::string> offerAsReferences(MessageBox& messages, std::u16string_view text,
                                             TextEncoding encoding) {
    if (!messages.confirm(referenceQuestion(encoding)))
        return std::nullopt;
    return encodeWithReferences(text, encoding);
}

} // namespace quillet
