#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace quillet::bench {

// The console report, remembering each benchmark's figures for the bounds.
class BoundsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints every declared bound beside its figure; true when each one ran and was met. A bound
    // whose benchmark did not run fails too, unless only some benchmarks were asked for.
    bool reportBounds(std::ostream& out, bool allBenchmarksRan) const;

private:
    struct Figures {
        double milliseconds = 0;
        std::map<std::string, double> counters;
        bool median = false;
        bool failed = false;
    };
    std::map<std::string, Figures> figures_;
};

} // namespace quillet::bench
