#pragma once

#include "platform/TextEncoding.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// Document text in its encoding as a Qt string and back; an unchanged character goes back as the
// same bytes.
inline QString qs(std::string_view bytes, TextEncoding encoding) {
    return QString::fromStdU16String(decodeText(bytes, encoding));
}

// nullopt when the text has a character the encoding cannot hold.
inline std::optional<std::string> documentBytes(const QString& text, TextEncoding encoding) {
    return encodeText(text.toStdU16String(), encoding);
}

// Paths and the program's own texts: bytes read by the same rule as a document's.
inline QString qs(std::string_view bytes) {
    return qs(bytes, detectEncoding(bytes));
}

// Text that is not a document's (paths, settings) as UTF-8.
inline std::string bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace quillet
