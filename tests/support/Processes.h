#pragma once

#include <functional>
#include <vector>

namespace quillet::testing {

// Runs each body in a child process of its own, all let go at the same moment once every child
// is there, and waits for them. True when every child ended with status 0; a body that throws or
// returns false ends its child with status 1. Only for tests without threads, as fork copies one.
bool runTogether(const std::vector<std::function<bool()>>& bodies);

} // namespace quillet::testing
