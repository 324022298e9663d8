#include "platform/Utf8.h"

#include <cstdint>
#include <cstring>

namespace quillet {

namespace {

// A byte that starts no well-formed sequence decodes to a lone surrogate, which no well-formed
// sequence can give, so it never equals a decoded letter.
constexpr char32_t kStrayByteBase = 0xDC00;

unsigned char byteAt(std::string_view bytes, size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

void encodeUtf8(char32_t code, char* out, int length) {
    if (length == 2) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
    } else if (length == 3) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isOdd(char32_t code) {
    return code % 2 == 1;
}

// Pairs of capital and small letter at consecutive code points: the capital is at the even
// code point in the first kind of range, at the odd one in the second.
char32_t evenCapital(char32_t code) {
    return isOdd(code) ? code - 1 : code;
}

char32_t oddCapital(char32_t code) {
    return isOdd(code) ? code : code - 1;
}

char32_t latinExtendedA(char32_t code) {
    if ((code <= 0x12F) || (code >= 0x132 && code <= 0x137) || (code >= 0x14A && code <= 0x177))
        return evenCapital(code);
    if ((code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E))
        return oddCapital(code);
    return code; // the dotless i and the long s have capitals of another length
}

char32_t greek(char32_t code) {
    switch (code) {
    case 0x371:
    case 0x373:
    case 0x377:
        return code - 1;
    case 0x37B:
    case 0x37C:
    case 0x37D:
        return code + 0x82;
    case 0x3AC:
        return 0x386;
    case 0x3C2:
        return 0x3A3;
    case 0x3CC:
        return 0x38C;
    case 0x3CD:
    case 0x3CE:
        return code - 0x3F;
    // Symbol forms of letters.
    case 0x3D0:
        return 0x392;
    case 0x3D1:
        return 0x398;
    case 0x3D5:
        return 0x3A6;
    case 0x3D6:
        return 0x3A0;
    case 0x3D7:
        return 0x3CF;
    case 0x3F0:
        return 0x39A;
    case 0x3F1:
        return 0x3A1;
    case 0x3F2:
        return 0x3F9;
    case 0x3F3:
        return 0x37F;
    case 0x3F5:
        return 0x395;
    case 0x3F8:
        return 0x3F7;
    case 0x3FB:
        return 0x3FA;
    default:
        break;
    }
    if (code >= 0x3AD && code <= 0x3AF)
        return code - 0x25;
    if (code >= 0x3B1 && code <= 0x3CB)
        return code - 0x20;
    if (code >= 0x3D8 && code <= 0x3EF)
        return evenCapital(code);
    return code;
}

char32_t cyrillic(char32_t code) {
    if (code >= 0x430 && code <= 0x44F)
        return code - 0x20;
    if (code >= 0x450 && code <= 0x45F)
        return code - 0x50;
    if ((code >= 0x460 && code <= 0x481) || (code >= 0x48A && code <= 0x4BF) ||
        (code >= 0x4D0 && code <= 0x52F))
        return evenCapital(code);
    if (code >= 0x4C1 && code <= 0x4CE)
        return oddCapital(code);
    if (code == 0x4CF)
        return 0x4C0;
    return code;
}

char32_t latinExtendedAdditional(char32_t code) {
    if (code == 0x1E9B) // long s with dot above
        return 0x1E60;
    if (code <= 0x1E95 || code >= 0x1EA0)
        return evenCapital(code);
    return code;
}

} // namespace

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

Utf8Character decodeUtf8(std::string_view bytes) {
    if (bytes.empty())
        return {0, 0};
    const unsigned char lead = byteAt(bytes, 0);
    const Utf8Character stray{kStrayByteBase + lead, 1};
    if (lead < 0x80)
        return {lead, 1};
    int length = 0;
    char32_t code = 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return stray;
    }
    if (bytes.size() < static_cast<size_t>(length))
        return stray;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byteAt(bytes, i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return stray;
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

int utf8SequenceLength(std::string_view bytes) {
    return decodeUtf8(bytes).length;
}

char32_t upperCaseLetter(char32_t code) {
    if (code < 0x80)
        return code >= 'a' && code <= 'z' ? code - 0x20 : code;
    if (code == 0xB5) // the micro sign, a small mu
        return 0x39C;
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7)
        return code - 0x20;
    if (code == 0xFF)
        return 0x178;
    if (code >= 0x100 && code <= 0x17F)
        return latinExtendedA(code);
    if (code >= 0x370 && code <= 0x3FF)
        return greek(code);
    if (code >= 0x400 && code <= 0x52F)
        return cyrillic(code);
    if (code >= 0x1E00 && code <= 0x1EFF)
        return latinExtendedAdditional(code);
    return code;
}

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Upper-cases eight ASCII bytes at once: a byte's high bit marks it as being at least 'a' and,
// in the second sum, more than 'z'. No sum carries into the next byte, as every byte is below
// 0x80.
std::uint64_t upperCaseAscii(std::uint64_t bytes) {
    const std::uint64_t fromA = bytes + (0x80 - 'a') * kEveryByte;
    const std::uint64_t pastZ = bytes + (0x80 - 'z' - 1) * kEveryByte;
    return bytes ^ ((fromA & ~pastZ & kHighBits) >> 2);
}

} // namespace

void upperCaseInPlace(std::string& bytes) {
    const size_t size = bytes.size();
    size_t at = 0;
    while (at < size) {
        std::uint64_t word = 0;
        if (size - at >= sizeof word) {
            std::memcpy(&word, bytes.data() + at, sizeof word);
            if ((word & kHighBits) == 0) {
                word = upperCaseAscii(word);
                std::memcpy(bytes.data() + at, &word, sizeof word);
                at += sizeof word;
                continue;
            }
        }
        const unsigned char byte = byteAt(bytes, at);
        if (byte < 0x80) {
            if (byte >= 'a' && byte <= 'z')
                bytes[at] = static_cast<char>(byte - 0x20);
            ++at;
            continue;
        }
        const Utf8Character character = decodeUtf8(std::string_view(bytes).substr(at));
        const char32_t upper = upperCaseLetter(character.code);
        if (upper != character.code)
            encodeUtf8(upper, bytes.data() + at, character.length);
        at += static_cast<size_t>(character.length);
    }
}

} // namespace quillet
