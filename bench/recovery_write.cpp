// Writing the recovery file of a 3 MB text, as the recovery timer does between two keystrokes.
#include "shell/RecoveryStore.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillet;

// The text is built once before the loop, so only the store's write is timed. The folder is
// declared before the store and therefore outlives it.
void WriteRecoveryFileOfThreeMegabytes(benchmark::State& state) {
    testing::TempDir folder;
    RecoveryStore store(folder.path().string());
    const std::string text = bench::largeHtmlText(3'000'000);
    const RecoveredText recovered{"/HOME/USER/LONG.TXT", "/home/user/long.txt", text};
    for (auto _ : state)
        if (!store.write(1, recovered))
            state.SkipWithError("the recovery file cannot be written");
    // This is the size of the text, not of the file written.
    state.counters["bytes"] = static_cast<double>(text.size());
    store.removeAll();
}
BENCHMARK(WriteRecoveryFileOfThreeMegabytes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bench::Bounds bounds{bench::timeAtMost("WriteRecoveryFileOfThreeMegabytes", 20)};

} // namespace
