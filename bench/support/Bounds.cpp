/*
 * Builds the limits a benchmark program declares and gathers them in one program-wide list, which
 * the report reads after the runs.
 */
#include "Bounds.h"

#include "BoundsRegistry.h"

#include <utility>

namespace quillet::bench {

Bound timeAtMost(std::string benchmark, double milliseconds) {
    return Bound{std::move(benchmark), milliseconds, {}, {}};
}

Bound counterAtMost(std::string benchmark, std::string counter, double limit) {
    return Bound{std::move(benchmark), limit, std::move(counter), {}};
}

Bound timeAtMostTimes(std::string benchmark, double factor, std::string other) {
    return Bound{std::move(benchmark), factor, {}, std::move(other)};
}

Bounds::Bounds(std::initializer_list<Bound> bounds) {
    for (const Bound& bound : bounds)
        declaredBounds().push_back(bound);
}

std::vector<Bound>& declaredBounds() {
    // Created on the first call, so a Bounds object initialised before main() finds a live list
    // whatever the order of source files.
    static std::vector<Bound> bounds;
    return bounds;
}

} // namespace quillet::bench
