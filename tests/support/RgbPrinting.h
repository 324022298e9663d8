#pragma once

#include "platform/Rgb.h"

#include <ostream>

namespace quillet {

// Failures name colours as their channels.
inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

} // namespace quillet
