// Loading the shipped word list, from opening the file to the end of the load: at most 20 ms.
#include "spell/Dictionary.h"
#include "spell/LoadDictionary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void LoadShippedDictionary(benchmark::State& state) {
    const std::string path = std::string(QUILLET_DATA_DIR) + "/ql_spell.dat";
    int entries = 0;
    for (auto _ : state) {
        quillet::Dictionary dictionary;
        quillet::LoadDictionary load(dictionary, path);
        while (!load.step()) {
        }
        entries = dictionary.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = entries;
}
BENCHMARK(LoadShippedDictionary)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
