/*
 * Gathers figures while benchmarks run and holds them against the declared bounds at the end.
 * ReportRuns passes each batch to the console report, then stores time and counters under a name
 * made of function and arguments. reportBounds looks bounds up by that same name, so it has to be
 * called after the runs.
 */
#include "BoundsReport.h"

#include "BoundsRegistry.h"

#include <iomanip>
#include <sstream>

namespace quillet::bench {

namespace {

// Leaves out the repetition count and aggregate suffix of the library's full name, so a bound
// names a repeated benchmark simply as TypeOneKeyAtEnd/Html.
std::string nameOf(const benchmark::BenchmarkReporter::Run& run) {
    const std::string& args = run.run_name.args;
    return run.run_name.function_name + (args.empty() ? "" : "/" + args);
}

double millisecondsOf(const benchmark::BenchmarkReporter::Run& run) {
    // The adjusted time is in the run's own unit; dividing by the units per second gives seconds.
    // For example, 2500 microseconds / 1e6 * 1e3 = 2.5 ms.
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
}

std::string figureText(double value, const std::string& unit) {
    std::ostringstream text;
    // Precision counts significant digits here: 2.3456 prints as 2.35 and 104.26 as 104.3.
    text << std::setprecision(value < 10 ? 3 : 4) << value << unit;
    return text.str();
}

} // namespace

void BoundsReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate;
        // Other aggregates, such as the mean and the deviation, would otherwise overwrite the
        // median.
        if (median && run.aggregate_name != "median")
            continue;
        Figures& figures = figures_[nameOf(run)];
        // A failure sticks: a later good run of the same name does not clear it.
        figures.failed = figures.failed || run.error_occurred;
        // A repeated benchmark's median stands for it, not any one of its runs.
        if (figures.median && !median)
            continue;
        figures.median = median;
        figures.milliseconds = millisecondsOf(run);
        for (const auto& [name, counter] : run.counters)
            figures.counters[name] = counter.value;
    }
}

bool BoundsReporter::reportBounds(std::ostream& out, bool allBenchmarksRan) const {
    bool met = true;
    out << "\nBounds\n";
    for (const Bound& bound : declaredBounds()) {
        std::string figure = bound.counter.empty() ? "time" : bound.counter;
        if (!bound.relativeTo.empty())
            figure += " / time of " + bound.relativeTo;
        out << "  " << std::left << std::setw(44) << bound.benchmark << std::setw(36) << figure;
        const auto found = figures_.find(bound.benchmark);
        // For an absolute limit the name is empty and the result is not used.
        const auto other = figures_.find(bound.relativeTo);
        if (found == figures_.end() || (!bound.relativeTo.empty() && other == figures_.end())) {
            out << "not run\n";
            met = met && !allBenchmarksRan;
            continue;
        }
        const Figures& figures = found->second;
        const auto counter = figures.counters.find(bound.counter);
        if (figures.failed || (!bound.counter.empty() && counter == figures.counters.end())) {
            out << "no figure: MISSED\n";
            met = false;
            continue;
        }
        double value = bound.counter.empty() ? figures.milliseconds : counter->second;
        std::string unit = bound.counter.empty() ? " ms" : "";
        if (!bound.relativeTo.empty()) {
            // With 3 ms against 2 ms the value is 1.5x, which misses a limit of 1.2.
            value /= other->second.milliseconds;
            unit = "x";
        }
        const bool within = value <= bound.limit;
        out << std::right << std::setw(10) << figureText(value, unit) << "  at most " << std::left
            << std::setw(10) << figureText(bound.limit, unit) << (within ? "met" : "MISSED")
            << "\n";
        met = met && within;
    }
    return met;
}

} // namespace quillet::bench
