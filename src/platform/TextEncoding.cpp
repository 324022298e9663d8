/*
 * Tells whether bytes are UTF-8 or Windows-1252 and carries text between those bytes and UTF-16.
 * Conversions go through UTF-16: decodeText gives every byte a form, and encodeText turns it back
 * or refuses the whole text. Both sides share the lone surrogates that stand for stray UTF-8
 * bytes, so malformed text survives the round trip. EncodingScan keeps its state between blocks,
 * which must come in file order, and its answer covers only the blocks added so far. Case mapping
 * works on the bytes directly and keeps their number.
 */
#include "platform/TextEncoding.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace quillet {

namespace {

// Added to a byte of 0x80 to 0xFF this gives U+DC80 to U+DCFF. decodeText and encodeText must use
// the same base, or stray bytes would not come back unchanged.
constexpr char16_t kStrayByteBase = 0xDC00;

// The characters of Windows-1252's bytes 0x80 to 0x9F; the unassigned ones stand for themselves.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : byte;
}

// The reverse of windows1252Character. U+0080 has no byte, because 0x80 is the euro sign and the
// table does not contain U+0080.
std::optional<char> windows1252Byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    const auto* at = std::find(kWindows1252High.begin(), kWindows1252High.end(), code);
    if (at == kWindows1252High.end())
        return std::nullopt;
    // The place in the table is the byte's distance from 0x80: U+20AC is at 0 and gives 0x80,
    // U+0178 is at 31 and gives 0x9F.
    return static_cast<char>(0x80 + (at - kWindows1252High.begin()));
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Skips eight bytes at a time while none has its high bit set.
size_t asciiPrefixLength(std::string_view bytes) {
    size_t at = 0;
    std::uint64_t word = 0;
    while (bytes.size() - at >= sizeof word) {
        // memcpy, because the bytes may lie at an address that is not aligned for a 64-bit read.
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if (word & 0x8080808080808080)
            break;
        at += sizeof word;
    }
    // Finds the exact end inside the word that stopped the loop above, and covers a tail of fewer
    // than eight bytes.
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80)
        ++at;
    return at;
}

} // namespace

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // U+1F600 leaves 0xF600 here; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
        // 0x200, give 0xDE00.
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

std::u32string codePoints(std::u16string_view text) {
    std::u32string points;
    points.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        if (isHighSurrogate(text[at]) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
            points += 0x10000 + ((static_cast<char32_t>(text[at]) - 0xD800) << 10) +
                      (static_cast<char32_t>(text[at + 1]) - 0xDC00);
            ++at;
        } else {
            points += text[at];
        }
    }
    return points;
}

TextEncoding detectEncoding(std::string_view bytes) {
    EncodingScan scan;
    scan.add(bytes);
    return scan.encoding();
}

// Once a malformed sequence has been seen the answer is settled, so later blocks are ignored, also
// for beyondAscii().
void EncodingScan::add(std::string_view block) {
    if (!wellFormed_)
        return;
    constexpr size_t kLongestSequence = 4;
    if (!unfinished_.empty()) {
        // The sequence the last block ended inside is finished from this block's first bytes,
        // without copying the whole block.
        const size_t carried = unfinished_.size();
        const std::string head =
            unfinished_ + std::string(block.substr(0, kLongestSequence - carried));
        unfinished_.clear();
        const int length = utf8SequenceLength(head);
        if (length <= 1) {
            // With fewer than four bytes the sequence may still be incomplete, as when very short
            // blocks follow each other; with four, more bytes could not make it well-formed.
            if (head.size() < kLongestSequence)
                unfinished_ = head;
            else
                wellFormed_ = false;
            return;
        }
        // Drops only the bytes that this block gave to the sequence. With E2 82 carried over and
        // AC first in the block, the length is 3 and one byte goes. The length always exceeds what
        // was carried, since a complete sequence would not have been left over.
        block.remove_prefix(static_cast<size_t>(length) - carried);
    }
    size_t at = 0;
    while ((at += asciiPrefixLength(block.substr(at))) < block.size()) {
        beyondAscii_ = true;
        const int length = utf8SequenceLength(block.substr(at));
        if (length > 1) {
            // The loop condition then skips the ASCII that follows, so only bytes from 0x80 up are
            // decoded here.
            at += static_cast<size_t>(length);
        } else if (block.size() - at < kLongestSequence) {
            // Either a sequence cut by the block's end or a stray byte near it; the next block
            // decides.
            unfinished_ = std::string(block.substr(at));
            return;
        } else {
            wellFormed_ = false;
            return;
        }
    }
}

// Bytes still unfinished count as malformed, so a file that ends inside a sequence is
// Windows-1252. An empty file is UTF-8.
TextEncoding EncodingScan::encoding() const {
    return wellFormed_ && unfinished_.empty() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

const char* encodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

std::string cannotHoldMessage(TextEncoding encoding) {
    return std::string("The text has a character that this document's character set (") +
           encodingName(encoding) + ") cannot hold. Nothing was inserted.";
}

std::u16string decodeText(std::string_view bytes, TextEncoding encoding) {
    std::u16string text;
    text.reserve(bytes.size());
    if (encoding == TextEncoding::Windows1252) {
        for (const char byte : bytes)
            text += windows1252Character(static_cast<unsigned char>(byte));
        return text;
    }
    size_t at = 0;
    while (at < bytes.size()) {
        const Utf8Character character = decodeUtf8(bytes.substr(at));
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // Length 1 alone does not mean a stray byte, as ASCII has it too.
        if (character.length == 1 && byte >= 0x80)
            text += static_cast<char16_t>(kStrayByteBase + byte);
        else
            appendUtf16(text, character.code);
        at += static_cast<size_t>(character.length);
    }
    return text;
}

// One character that cannot be held fails the whole text, so the caller never gets part of it.
std::optional<std::string> encodeText(std::u16string_view text, TextEncoding encoding) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        char32_t code = text[at];
        // Pairs are joined first, so that the surrogate test below meets only lone ones.
        if (isHighSurrogate(text[at]) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[at + 1] - 0xDC00);
            ++at;
        } else if (isLowSurrogate(text[at]) || isHighSurrogate(text[at])) {
            // Only an escaped stray byte of UTF-8 text is a lone surrogate that has bytes.
            if (encoding != TextEncoding::Utf8 || code < kStrayByteBase + 0x80 ||
                code > kStrayByteBase + 0xFF)
                return std::nullopt;
            // U+DCE9 becomes the byte 0xE9 again, without passing through appendUtf8, which would
            // write three bytes.
            bytes += static_cast<char>(code - kStrayByteBase);
            continue;
        }
        if (encoding == TextEncoding::Utf8) {
            appendUtf8(bytes, code);
        } else if (const auto byte = windows1252Byte(code)) {
            bytes += *byte;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<std::string> convertText(std::string_view bytes, TextEncoding from, TextEncoding to) {
    // ASCII has the same bytes in both encodings, so such text needs no decoding.
    if (from == to || asciiPrefixLength(bytes) == bytes.size())
        return std::string(bytes);
    // From Windows-1252 to UTF-8 this always succeeds. The other way, a stray byte gives nullopt,
    // as its lone surrogate has no Windows-1252 byte.
    return encodeText(decodeText(bytes, from), to);
}

void upperCaseInPlace(std::string& bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        upperCaseInPlace(bytes);
        return;
    }
    for (char& byte : bytes)
        byte = windows1252Upper(byte);
}

std::string upperCased(std::string bytes, TextEncoding encoding) {
    upperCaseInPlace(bytes, encoding);
    return bytes;
}

std::string windows1252FromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Character character = decodeUtf8(utf8);
        const bool stray = character.length == 1 && static_cast<unsigned char>(utf8[0]) >= 0x80;
        const std::optional<char> byte = stray ? std::nullopt : windows1252Byte(character.code);
        bytes += byte.value_or('?');
        // The length is at least 1 while bytes remain, so the loop ends.
        utf8.remove_prefix(static_cast<size_t>(character.length));
    }
    return bytes;
}

char windows1252Upper(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    // 0xF7 is the division sign, which lies among the small letters; without the exception it
    // would become 0xD7, the multiplication sign.
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
        return static_cast<char>(code - 0x20);
    switch (code) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<char>(code - 0x10);
    // The capital of 0xFF lies outside the Latin-1 letters, so no fixed distance reaches it.
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return byte;
    }
}

// Undoes windows1252Upper for every letter that it changes; 0xD7, the multiplication sign, is left
// out here for the same reason as 0xF7 there.
char windows1252Lower(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7))
        return static_cast<char>(code + 0x20);
    switch (code) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return static_cast<char>(code + 0x10);
    case 0x9F: // Ÿ
        return static_cast<char>(0xFF);
    default:
        return byte;
    }
}

std::string lowerCased(std::string windows1252) {
    std::ranges::transform(windows1252, windows1252.begin(), windows1252Lower);
    return windows1252;
}

} // namespace quillet
