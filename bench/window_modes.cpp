// Reopening a session of 20 HTML files of 300 kB at start-up, each with its caret and first line
// half-way down and shown maximised, costs at most 1.2 times starting with the same files named on
// the command line; switching between the tabs of two 3 MB pages, until
// the new one is drawn, takes at most 20 ms.
#include "shell/SessionFile.h"
#include "shell/WindowOptions.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QMdiSubWindow>

#include <filesystem>

namespace {

using namespace quillet;

constexpr int kSessionFiles = 20;
constexpr size_t kSessionFileSize = 300'000;

// The twenty files, and a session file naming them with a caret and a first line in each.
class SessionFiles {
public:
    SessionFiles() {
        services.directory.directory = home.path().string();
        services.directory.userData = state.file("Quillet");
        std::filesystem::create_directories(services.directory.userData);
        Session session;
        for (int i = 0; i < kSessionFiles; ++i) {
            const std::string path = home.file("page" + std::to_string(i) + ".html");
            testing::writeFileBytes(path, bench::largeHtmlText(kSessionFileSize));
            paths.push_back(path);
            SessionWindow window;
            window.path = path;
            window.caret = window.anchor = 150'000;
            window.firstVisibleLine = 1'500;
            window.place = {10 * i, 10 * i, 600, 400};
            // As the command line shows its files.
            window.show = WindowShow::Maximised;
            window.active = i == kSessionFiles - 1;
            session.windows.push_back(window);
        }
        testing::writeFileBytes(services.directory.userData + "/session", sessionText(session));
    }

    testing::ScriptedPlatform services;
    testing::TempDir home;
    testing::TempDir state;
    std::vector<std::string> paths;
};

SessionFiles& sessionFiles() {
    static SessionFiles made;
    return made;
}

// From the frame's creation until every window holds its text and the active one is drawn.
void StartWithTwentyFiles(benchmark::State& state, bool fromSession) {
    SessionFiles& files = sessionFiles();
    saveSwitch(files.services.settings, kReopenLastSession, fromSession);
    const std::vector<std::string> commandLine =
        fromSession ? std::vector<std::string>{} : files.paths;
    for (auto _ : state) {
        auto frame = std::make_unique<frmMDI>(files.services.platform());
        frame->startUp(commandLine);
        frame->activeDocument()->parentWidget()->repaint();
        state.PauseTiming();
        if (frame->documentWindows().size() != kSessionFiles)
            state.SkipWithError("not every file opened");
        // Leaving the session file as it was for the next round.
        frame->hide();
        frame.reset();
        bench::settle();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(StartWithTwentyFiles, CommandLine, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StartWithTwentyFiles, Session, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Ctrl+Tab's command between two 3 MB pages shown as tabs, each switch followed by the new
// page's paint.
void SwitchTabsOfTwoLargePages(benchmark::State& state) {
    const bench::LargeDocument first(3'000'000, "first.html", {kTabbedWindows});
    frmMDI& frame = first.frame();
    const std::string second = bench::largeHtmlText(3'000'000);
    frame.openDocumentWindow("/BENCH/SECOND.HTML", "/bench/second.html", second);
    // The start's empty window goes: the switches are between the two pages alone.
    frame.documentWindows().front()->closeWindow();
    bench::settle();
    int switches = 0;
    for (auto _ : state) {
        QAction* next = frame.activeDocument()->findChild<QAction*>(QStringLiteral("mnuWNext"));
        next->trigger();
        frame.activeDocument()->parentWidget()->repaint();
        ++switches;
    }
    if (switches > 0 && frame.documentWindows().size() != 2)
        state.SkipWithError("the windows are not the two pages");
}
BENCHMARK(SwitchTabsOfTwoLargePages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

const bench::Bounds bounds{
    bench::timeAtMostTimes("StartWithTwentyFiles/Session", 1.2, "StartWithTwentyFiles/CommandLine"),
    bench::timeAtMost("SwitchTabsOfTwoLargePages", 20),
};

} // namespace
