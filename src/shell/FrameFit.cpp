#include "shell/FrameFit.h"

#include <algorithm>

namespace quillet {

namespace {

// The start of a span of that length moved into the area's span, from first to first + room.
int within(int start, int length, int first, int room) {
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

int frameExtent(double pixels, int least, int most) {
    // Written so that a value that is no number takes the least.
    if (!(pixels >= least))
        return least;
    return pixels >= most ? most : static_cast<int>(pixels);
}

PixelRect placedWithin(PixelRect frame, const PixelRect& area) {
    frame.width = std::min(frame.width, area.width);
    frame.height = std::min(frame.height, area.height);
    frame.left = within(frame.left, frame.width, area.left, area.width);
    frame.top = within(frame.top, frame.height, area.top, area.height);
    return frame;
}

} // namespace quillet
