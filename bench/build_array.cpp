// Cutting a 40,000-line file of about 2.8 MB into pages, page limit notice included.
#include "booklet/PageTable.h"
#include "support/Bounds.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillet;

void BuildArrayFortyThousandLines(benchmark::State& state) {
    testing::TempDir folder;
    const std::string path = folder.file("long.txt");
    std::string text;
    for (int i = 0; i < 40000; ++i) {
        std::string line = "Line " + std::to_string(i + 1) + ": the quick brown fox jumps over";
        // The longest text before this is 42 characters, so the call only pads and never cuts.
        // With its line break each line takes 70 bytes, and 40,000 of them make 2,800,000.
        line.resize(68, '.');
        text += line + "\r\n";
    }
    testing::writeFileBytes(path, text);
    testing::ScriptedMessageBox messageBox;
    PageTable table;
    for (auto _ : state) {
        if (!BuildArray(path, table, messageBox))
            state.SkipWithError("the file cannot be read");
        benchmark::DoNotOptimize(table.pgcount);
        // The scripted box collects what it was asked to show, so the list is emptied to keep it
        // from growing with each iteration.
        messageBox.shown.clear();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["pages"] = table.pgcount;
}
BENCHMARK(BuildArrayFortyThousandLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The bound finds its benchmark by this string, so both names must change together.
const bench::Bounds bounds{bench::timeAtMost("BuildArrayFortyThousandLines", 10)};

} // namespace
