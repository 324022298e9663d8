// From SIGHUP to a program that has ended, with 50 changed windows of 300 kB each: the recovery
// files written and the frame gone. Bound: 1 s.
#include "shell/forms/TerminationHandler.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/LargeDocument.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <memory>

namespace {

using namespace quillet;

// Each pass builds a new frame over its own temporary home while the clock is stopped, then times
// the signal, the wait for the frame's ended signal and the frame's destruction.
void EndFiftyChangedWindowsOnSighup(benchmark::State& state) {
    const std::string text = bench::largeHtmlText(300'000);
    for (auto _ : state) {
        state.PauseTiming();
        testing::ScriptedPlatform services;
        testing::TempDir home;
        services.directory.directory = home.path().string();
        services.directory.userData = home.file("data");
        auto frame = std::make_unique<frmMDI>(services.platform());
        frame->startUp({});
        // Has to exist before the raise: the default action of SIGHUP would end the benchmark
        // process itself.
        new TerminationHandler(*frame);
        bool ended = false;
        QObject::connect(frame.get(), &frmMDI::ended, [&ended] { ended = true; });
        frame->activeDocument()->textControl().setText(text);
        // Counts from 2 because the document active after startUp already took the text; 49 more
        // make 50, about 15 MB in all.
        for (int window = 2; window <= 50; ++window) {
            frame->NewDocument();
            frame->activeDocument()->textControl().setText(text);
        }
        bench::settle();
        state.ResumeTiming();

        ::raise(SIGHUP);
        while (!ended)
            bench::settle();
        // Destroyed explicitly while the clock runs, so that taking down the windows counts too.
        frame.reset();
    }
    state.counters["windows"] = 50;
    state.counters["bound_ms"] = 1000;
}
BENCHMARK(EndFiftyChangedWindowsOnSighup)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
