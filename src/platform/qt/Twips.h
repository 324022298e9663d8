#pragma once

#include <QRect>

class QWidget;

namespace quillet {

// Window and control sizes are designed in twips; 15 twips make one logical pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twips(int value) {
    return value / kTwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Places a top-level window in the middle of its screen.
void centreOnScreen(QWidget* window);

} // namespace quillet
