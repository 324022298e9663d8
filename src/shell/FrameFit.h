#pragma once

namespace quillet {

// A rectangle on the screen, in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A width or height of the frame as config.dat gives it, in pixels, kept from least to most:
// whatever the file says, even no number at all, the frame can be used and fits the screen.
int frameExtent(double pixels, int least, int most);

// The frame moved as little as it takes to lie within the area, and made no larger than it.
PixelRect placedWithin(PixelRect frame, const PixelRect& area);

} // namespace quillet
