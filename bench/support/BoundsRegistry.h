#pragma once

#include "Bounds.h"

#include <vector>

namespace quillet::bench {

// Every bound the program declared, in the order of declaration.
std::vector<Bound>& declaredBounds();

} // namespace quillet::bench
