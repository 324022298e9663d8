// A check pass started at once after start on the shipped word list: the Spell Checker is
// opened before the list has loaded and Start is clicked the moment it is enabled. The pass
// stops at its first unknown word, after a page of known ones, within 100 ms of the list being
// in memory (loaded_to_stopped_ms); longest_stall_ms is the longest the program went without
// answering events from the end of start-up until then, and stays under 50 ms.
#include "platform/TextEncoding.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "spell/forms/SpellCheck.h"
#include "spell/forms/SpellService.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/LargeDocument.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <sstream>

namespace {

using namespace quillet;

constexpr size_t kKnownBytes = 64 * 1024;

// Words of the list made of letters A to Z alone, in small letters, one space apart, to about the
// bytes given, then one word the list does not hold.
std::string pageThenUnknownWord(const std::string& wordList) {
    std::istringstream lines(wordList);
    std::string page;
    for (std::string line; page.size() < kKnownBytes && std::getline(lines, line);) {
        line.erase(line.find_last_not_of("\r") + 1);
        if (line.empty() || !std::ranges::all_of(line, [](char c) { return c >= 'A' && c <= 'Z'; }))
            continue;
        page += lowerCased(line) + " ";
    }
    return page + "qzxwv \r\n";
}

void PassAtOnceAfterStart(benchmark::State& state) {
    const std::string wordList =
        testing::readFileBytes(std::string(QUILLET_DATA_DIR) + "/ql_spell.dat");
    const std::string text = pageThenUnknownWord(wordList);
    double loadedToStoppedMs = 0;
    double longestStallMs = 0;
    for (auto _ : state) {
        testing::TempDir home;
        testing::writeFileBytes(home.file("ql_spell.dat"), wordList);
        testing::ScriptedPlatform services;
        services.directory.directory = home.path().string();
        frmMDI frame(services.platform());
        frame.startUp({});
        frmNotePad& window = *frame.activeDocument();
        window.textControl().setEncoding(TextEncoding::Utf8);
        window.textControl().setText(text);
        testing::child<QAction>(&window, "SpellMenu").trigger();
        SpellCheck& checker = testing::child<SpellCheck>(&frame, "SpellCheck");
        QPushButton& start = testing::child<QPushButton>(&checker, "cmdStart");
        const QLabel& status = testing::child<QLabel>(&checker, "Label1");
        if (checker.spelling().loaded()) {
            state.SkipWithError("the list was loaded before start-up ended");
            return;
        }
        QElapsedTimer sinceLoaded;
        // Connected after the dialog, which enables Start first.
        QObject::connect(&checker.spelling(), &SpellService::wordListLoaded, &checker, [&] {
            sinceLoaded.start();
            start.click();
        });
        double stall = 0;
        bench::waitFor([&] { return status.text() == "Not Recognized"; }, &stall);
        loadedToStoppedMs = std::max(loadedToStoppedMs, sinceLoaded.nsecsElapsed() / 1e6);
        longestStallMs = std::max(longestStallMs, stall);
        if (status.text() != "Not Recognized" ||
            !window.textControl().selText().starts_with("qzxwv")) {
            state.SkipWithError(("the pass stopped at " + window.textControl().selText()).c_str());
            return;
        }
    }
    state.counters["page_bytes"] = static_cast<double>(text.size());
    state.counters["loaded_to_stopped_ms"] = loadedToStoppedMs;
    state.counters["longest_stall_ms"] = longestStallMs;
}
BENCHMARK(PassAtOnceAfterStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

const bench::Bounds bounds{
    bench::counterAtMost("PassAtOnceAfterStart", "loaded_to_stopped_ms", 100),
    bench::counterAtMost("PassAtOnceAfterStart", "longest_stall_ms", 50),
};

} // namespace
