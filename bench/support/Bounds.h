#pragma once

#include <initializer_list>
#include <string>

namespace quillet::bench {

// A figure a benchmark promises. The figure is the benchmark's median real time per iteration in
// milliseconds (its one run's time when it is not repeated), or the median of one of its counters;
// it must be at most the limit, or, for a bound relative to another benchmark, at most the limit
// times that benchmark's time.
struct Bound {
    std::string benchmark; // as Google Benchmark names it: "TypeOneKeyAtEnd/Html"
    double limit = 0;
    std::string counter;    // empty: the time
    std::string relativeTo; // empty: the limit is absolute
};

Bound timeAtMost(std::string benchmark, double milliseconds);
Bound counterAtMost(std::string benchmark, std::string counter, double limit);
Bound timeAtMostTimes(std::string benchmark, double factor, std::string other);

// The bounds of one benchmark program, declared beside its benchmarks; the shared main checks them
// once every benchmark has run.
class Bounds {
public:
    Bounds(std::initializer_list<Bound> bounds);
};

} // namespace quillet::bench
