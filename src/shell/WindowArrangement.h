#pragma once

#include <vector>

namespace quillet {

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

// Tile: count windows of the area's full width, stacked one above the other from the top. The
// heights differ by one pixel at most; the upper windows take the pixels left over.
std::vector<WindowRect> tileStacked(int count, int areaWidth, int areaHeight);

// Cascade: count windows, each step pixels (one caption height) right of and below the one before
// it, all of one size: the area less the offsets. So that every window keeps at least half the
// area, a window whose offset would take more starts the cascade again at the top left.
std::vector<WindowRect> cascade(int count, int step, int areaWidth, int areaHeight);

// Arrange Icons: the places of count icons of one size, in rows along the bottom of the area from
// left to right, the next row above the previous one when a row is full.
std::vector<WindowRect> arrangeIcons(int count, int iconWidth, int iconHeight, int areaWidth,
                                     int areaHeight);

} // namespace quillet
