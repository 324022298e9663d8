// Loading the shipped word list, from opening the file to the end of the load: at most 20 ms. And
// a list that repeats one word 200,000 times, as a user's Add may: stored in under 2 s (each copy
// once took a probe past every copy before it).
#include "spell/Dictionary.h"
#include "spell/LoadDictionary.h"

#include "support/Bounds.h"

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

void StoreManyCopiesOfOneWord(benchmark::State& state) {
    for (auto _ : state) {
        quillet::Dictionary dictionary;
        for (int i = 0; i < 200000; ++i)
            dictionary.append("AGAIN");
        dictionary.makeFindable();
        dictionary.store("AGAIN");
        if (!dictionary.FindInDictionary("AGAIN"))
            state.SkipWithError("the word is not found");
    }
}
BENCHMARK(StoreManyCopiesOfOneWord)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

const quillet::bench::Bounds bounds{
    quillet::bench::timeAtMost("LoadShippedDictionary", 20),
    quillet::bench::timeAtMost("StoreManyCopiesOfOneWord", 2000),
};

} // namespace
