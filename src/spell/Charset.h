#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// Turns text of one character set into another, both named as iconv names them ("UTF-8",
// "ISO8859-1", "KOI8-R"); hunspell's names for the Microsoft sets ("microsoft-cp1251") are
// understood too.
class CharsetConverter {
public:
    // nullopt when either set is unknown.
    static std::optional<CharsetConverter> between(const std::string& from, const std::string& to);
    ~CharsetConverter();
    CharsetConverter(CharsetConverter&& other) noexcept;
    CharsetConverter& operator=(CharsetConverter&&) = delete;
    CharsetConverter(const CharsetConverter&) = delete;

    // nullopt when a character has no place in the target set, or the bytes are not well formed.
    std::optional<std::string> convert(std::string_view text) const;

private:
    explicit CharsetConverter(iconv_t descriptor) : descriptor_(descriptor) {}
    iconv_t descriptor_;
};

} // namespace quillet
