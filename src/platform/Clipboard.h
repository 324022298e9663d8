#pragma once

#include "platform/TextEncoding.h"

#include <optional>
#include <string>

namespace quillet {

// Text on the clipboard: bytes and the encoding they are in.
struct ClipboardText {
    std::string bytes;
    TextEncoding encoding = TextEncoding::Utf8;

    bool operator==(const ClipboardText&) const = default;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The plain text on the clipboard: "" when it holds no text, nullopt when it cannot be read.
    // Text the program put there comes back as it was given; other programs' text is UTF-8.
    virtual std::optional<ClipboardText> text() = 0;
    // False when the clipboard cannot be written; it then keeps what it held.
    virtual bool setText(const ClipboardText& text) = 0;
};

} // namespace quillet
