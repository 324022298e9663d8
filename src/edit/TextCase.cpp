/*
 * Changes the case of a byte string along one of two paths chosen by its encoding. UTF-8 is
 * decoded, mapped and encoded again one character at a time; Windows-1252 is mapped byte for byte
 * in a copy, so its length stays the same. The UTF-8 path looks letters up through a locale handle
 * that is made on first use and then kept.
 */
#include "edit/TextCase.h"

#include "platform/Utf8.h"

#include <locale.h>
#include <wctype.h>

namespace quillet {

namespace {

// The C library's Unicode tables, through a locale of their own so the program's stays as it is.
locale_t unicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

char32_t mapLetter(char32_t code, bool upper) {
    const locale_t locale = unicodeLocale();
    // Without that locale only ASCII letters change: 'a' (0x61) less 0x20 is 'A' (0x41).
    if (!locale) {
        if (code >= 0x80)
            return code;
        if (upper)
            return code >= 'a' && code <= 'z' ? code - 0x20 : code;
        return code >= 'A' && code <= 'Z' ? code + 0x20 : code;
    }
    const auto wide = static_cast<wint_t>(code);
    return static_cast<char32_t>(upper ? towupper_l(wide, locale) : towlower_l(wide, locale));
}

std::string mapUtf8(std::string_view bytes, bool upper) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Character character = decodeUtf8(bytes);
        const auto length = static_cast<std::size_t>(character.length);
        // No whole UTF-8 character is a single byte from 0x80 up, so such a byte is copied raw;
        // encoding a code could not give it back.
        if (length == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80)
            out += bytes[0];
        else
            appendUtf8(out, mapLetter(character.code, upper));
        bytes.remove_prefix(length);
    }
    return out;
}

std::string mapWindows1252(std::string_view bytes, bool upper) {
    std::string out(bytes);
    for (char& byte : out)
        byte = upper ? windows1252Upper(byte) : windows1252Lower(byte);
    return out;
}

} // namespace

std::string upperCaseText(std::string_view bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? mapUtf8(bytes, true) : mapWindows1252(bytes, true);
}

std::string lowerCaseText(std::string_view bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? mapUtf8(bytes, false) : mapWindows1252(bytes, false);
}

} // namespace quillet
