#include "platform/Windows1252.h"

#include "platform/TextEncoding.h"

namespace quillet {

std::string windows1252FromUtf8(std::string_view utf8) {
    const std::u16string text = decodeText(utf8, TextEncoding::Utf8);
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit plane, two units here, has no byte in the code page.
        const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF &&
                          text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        const std::optional<std::string> byte =
            pair ? std::nullopt
                 : encodeText(std::u16string_view(text).substr(i, 1), TextEncoding::Windows1252);
        bytes += byte ? *byte : "?";
        i += pair ? 1 : 0;
    }
    return bytes;
}

} // namespace quillet
