#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quillet {

// Document text and paths are bytes, shown and handed to Qt as UTF-8.
inline QString qs(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace quillet
