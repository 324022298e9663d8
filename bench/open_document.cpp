// Opening a 3,000,000-byte file into a new document window until it is shown with its text, as a
// text file and as an HTML page whose markup is coloured, and start-up until the frame shows its
// first document window, all offscreen.
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiSubWindow>

namespace {

using namespace quillet;

// Every line has multi-byte characters, so the encoding check decodes all the way to the end.
std::string accentedUtf8Text(size_t size) {
    const std::string line = "<P>Na\xc3\xafve caf\xc3\xa9 cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                             "e, "
                             "\xc3\xa0 la fa\xc3\xa7on du ch\xc3\xa2teau.</P>\r\n";
    std::string text;
    while (text.size() + line.size() <= size)
        text += line;
    text.resize(size, ' ');
    return text;
}

void OpenThreeMillionBytes(benchmark::State& state, const char* fileName, const std::string& text) {
    testing::ScriptedPlatform services;
    testing::TempDir home;
    services.directory.directory = home.path().string();
    const std::string path = home.file(fileName);
    testing::writeFileBytes(path, text);
    frmMDI frame(services.platform());
    frame.startUp({});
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
BENCHMARK_CAPTURE(OpenThreeMillionBytes, Text, "large.txt", bench::largeHtmlText(3'000'000))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(OpenThreeMillionBytes, Html, "large.html", bench::largeHtmlText(3'000'000))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(OpenThreeMillionBytes, AccentedUtf8, "large.html", accentedUtf8Text(3'000'000))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void StartUp(benchmark::State& state) {
    testing::ScriptedPlatform services;
    testing::TempDir home;
    services.directory.directory = home.path().string();
    for (auto _ : state) {
        frmMDI frame(services.platform());
        frame.startUp({});
        frame.activeDocument()->parentWidget()->repaint();
        benchmark::DoNotOptimize(frame.activeDocument());
        state.PauseTiming();
        frame.hide();
        bench::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A window is shown within 100 ms of asking for it, and colouring the markup costs at most half as
// much again as a plain text.
const bench::Bounds bounds{
    bench::timeAtMost("OpenThreeMillionBytes/Text", 100),
    bench::timeAtMost("OpenThreeMillionBytes/Html", 100),
    bench::timeAtMost("OpenThreeMillionBytes/AccentedUtf8", 100),
    bench::timeAtMostTimes("OpenThreeMillionBytes/Html", 1.5, "OpenThreeMillionBytes/Text"),
    bench::timeAtMost("StartUp", 100),
};

} // namespace
