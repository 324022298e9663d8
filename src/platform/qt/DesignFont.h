#pragma once

#include <QFont>

namespace quillet {

// A font as the windows were designed with it: family, size in points, weight.
inline QFont designFont(const char* family, double points, bool bold) {
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace quillet
