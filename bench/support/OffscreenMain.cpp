// The main() of every benchmark program: an offscreen Qt application, so the real windows and
// edit control can be measured without a display. After the runs it prints each declared bound
// beside its figure and fails when one is missed.
#include "BoundsReport.h"
#include "platform/MemoryPolicy.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Memory is measured as the program holds it.
    quillet::giveLargeBlocksBackWhenFreed();
    QApplication application(argc, argv);
    bool filtered = false;
    for (int i = 1; i < argc; ++i)
        filtered = filtered || std::string_view(argv[i]).starts_with("--benchmark_filter");
    benchmark::Initialize(&argc, argv);
    quillet::bench::BoundsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.reportBounds(std::cout, !filtered) ? 0 : 1;
}
