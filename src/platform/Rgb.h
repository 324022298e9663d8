#pragma once

namespace quillet {

// A colour of the screen, each channel 0 to 255.
struct Rgb {
    int red;
    int green;
    int blue;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

} // namespace quillet
