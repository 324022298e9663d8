/*
 * Converts text between two character sets through one iconv descriptor, which between() opens, a
 * move hands on and the destructor closes. convert() pushes the text through a small fixed buffer
 * and gathers the pieces in a string.
 */
#include "spell/Charset.h"

#include "platform/AsciiCase.h"

#include <cerrno>

namespace quillet {

namespace {

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

// The iconv name of a character set as a hunspell dictionary declares it.
std::string iconvName(std::string_view declared) {
    const std::string name = upperCaseAscii(declared);
    constexpr std::string_view microsoft = "MICROSOFT-";
    // "microsoft-cp1251" becomes "CP1251"; "ISO8859-1" has no such prefix and passes unchanged.
    return name.starts_with(microsoft) ? name.substr(microsoft.size()) : name;
}

} // namespace

std::optional<CharsetConverter> CharsetConverter::between(const std::string& from,
                                                          const std::string& to) {
    const iconv_t descriptor = ::iconv_open(iconvName(to).c_str(), iconvName(from).c_str());
    if (descriptor == kNoDescriptor)
        return std::nullopt;
    return CharsetConverter(descriptor);
}

CharsetConverter::CharsetConverter(CharsetConverter&& other) noexcept
    : descriptor_(other.descriptor_) {
    // Without this both destructors would close the same descriptor.
    other.descriptor_ = kNoDescriptor;
}

CharsetConverter::~CharsetConverter() {
    if (descriptor_ != kNoDescriptor)
        ::iconv_close(descriptor_);
}

// The descriptor keeps its shift state from one call to the next, even after a failure, so each
// call resets it first.
std::optional<std::string> CharsetConverter::convert(std::string_view text) const {
    ::iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (true) {
        char* next = buffer;
        size_t room = sizeof buffer;
        const size_t done = inLeft > 0 ? ::iconv(descriptor_, &in, &inLeft, &next, &room)
                                       : ::iconv(descriptor_, nullptr, nullptr, &next, &room);
        out.append(buffer, static_cast<size_t>(next - buffer));
        if (done != static_cast<size_t>(-1)) {
            if (inLeft == 0)
                break;
            continue;
        }
        // E2BIG only means the buffer is full: its bytes are already in out and iconv has moved in
        // and inLeft on, so the loop continues. Other errors discard the whole result.
        if (errno != E2BIG)
            return std::nullopt;
    }
    return out;
}

} // namespace quillet
