#pragma once

#include <optional>
#include <string>

namespace quillet {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The plain text on the clipboard: "" when it holds no text, nullopt when it cannot be read.
    virtual std::optional<std::string> text() = 0;
    // False when the clipboard cannot be written; it then keeps what it held.
    virtual bool setText(const std::string& text) = 0;
};

} // namespace quillet
