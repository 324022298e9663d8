/*
 * Computes where windows and icons go inside an area, without moving anything. Each function
 * returns one rectangle per item in order, or none when the count is not positive.
 */
#include "shell/WindowArrangement.h"

#include <algorithm>

namespace quillet {

std::vector<WindowRect> tileStacked(int count, int areaWidth, int areaHeight) {
    std::vector<WindowRect> places;
    if (count <= 0)
        return places;
    const int height = std::max(areaHeight, 0) / count;
    // The spare pixels go one each to the first rows, so the rows fill the height exactly: 100 for
    // 3 windows gives heights 34, 33 and 33.
    const int leftOver = std::max(areaHeight, 0) % count;
    int top = 0;
    for (int i = 0; i < count; ++i) {
        const int rowHeight = height + (i < leftOver ? 1 : 0);
        places.push_back({0, top, std::max(areaWidth, 0), rowHeight});
        top += rowHeight;
    }
    return places;
}

std::vector<WindowRect> cascade(int count, int step, int areaWidth, int areaHeight) {
    std::vector<WindowRect> places;
    if (count <= 0)
        return places;
    const int width = std::max(areaWidth, 0);
    const int height = std::max(areaHeight, 0);
    // The offsets take up at most half the shorter side. In 800 by 600 with step 20 and 20
    // windows, a run holds 16, each window is 500 by 300, and the seventeenth starts again at the
    // corner.
    const int room = std::min(width, height) / 2;
    const int perRun = step > 0 ? std::clamp(room / step + 1, 1, count) : count;
    const int offsets = (perRun - 1) * std::max(step, 0);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % perRun) * std::max(step, 0);
        places.push_back({offset, offset, width - offsets, height - offsets});
    }
    return places;
}

std::vector<WindowRect> arrangeIcons(int count, int iconWidth, int iconHeight, int areaWidth,
                                     int areaHeight) {
    std::vector<WindowRect> places;
    if (count <= 0 || iconWidth <= 0 || iconHeight <= 0)
        return places;
    // A row holds at least one icon, however narrow the area.
    const int perRow = std::max(1, areaWidth / iconWidth);
    // Rows fill from the bottom edge upwards: with height 300 and icons 32 high, the first row's
    // top is 268, the next 236.
    for (int i = 0; i < count; ++i)
        places.push_back({(i % perRow) * iconWidth, areaHeight - (i / perRow + 1) * iconHeight,
                          iconWidth, iconHeight});
    return places;
}

} // namespace quillet
