// Opening a 3,000,000-byte file into a new document window until it is shown with its text, as a
// text file and as an HTML page whose markup is coloured, and start-up until the frame shows its
// first document window, all offscreen.
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiSubWindow>

namespace {

using namespace quillet;

void OpenThreeMillionBytes(benchmark::State& state, const char* fileName) {
    testing::ScriptedPlatform services;
    testing::TempDir home;
    services.directory.directory = home.path().string();
    const std::string path = home.file(fileName);
    testing::writeFileBytes(path, bench::largeHtmlText(3'000'000));
    frmMDI frame(services.platform());
    frame.startUp("");
    bench::settle();
    for (auto _ : state) {
        frame.LoadFileIntoDocument(path);
        frmNotePad* window = frame.activeDocument();
        window->parentWidget()->repaint();
        benchmark::DoNotOptimize(window->textControl().textLength());
        state.PauseTiming();
        window->parentWidget()->close();
        bench::settle();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(OpenThreeMillionBytes, Text, "large.txt")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(OpenThreeMillionBytes, Html, "large.html")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void StartUp(benchmark::State& state) {
    testing::ScriptedPlatform services;
    testing::TempDir home;
    services.directory.directory = home.path().string();
    for (auto _ : state) {
        frmMDI frame(services.platform());
        frame.startUp("");
        frame.activeDocument()->parentWidget()->repaint();
        benchmark::DoNotOptimize(frame.activeDocument());
        state.PauseTiming();
        frame.hide();
        bench::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
