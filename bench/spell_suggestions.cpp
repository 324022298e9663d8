// Suggestions over the shipped word list for a table of 100 common misspellings: at most 5 ms
// median per word. median_word_ms and slowest_word_ms time one word each; intended_first and
// intended_offered count the misspellings whose intended word comes first, or at all.
#include "spell/Dictionary.h"
#include "spell/LoadDictionary.h"
#include "spell/Suggestions.h"

#include "support/Bounds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

// Measures how fast and how well suggestWords repairs common misspellings. The table pairs each
// wrong spelling with the word meant; the benchmark loads the dictionary once, outside the timing,
// then runs the whole table in every iteration and looks for the intended word in each answer. The
// figures leave as counters, because the benchmark's own time covers a whole pass over the table
// and not one word.
const std::pair<const char*, const char*> kMisspellings[] = {
    {"absense", "absence"},
    {"acceptible", "acceptable"},
    {"accidentaly", "accidentally"},
    {"accomodate", "accommodate"},
    {"acheive", "achieve"},
    {"acknowlege", "acknowledge"},
    {"aquire", "acquire"},
    {"adress", "address"},
    {"agressive", "aggressive"},
    {"allready", "already"},
    {"amature", "amateur"},
    {"apparant", "apparent"},
    {"arguement", "argument"},
    {"assasination", "assassination"},
    {"basicly", "basically"},
    {"begining", "beginning"},
    {"beleive", "believe"},
    {"buisness", "business"},
    {"calender", "calendar"},
    {"cemetary", "cemetery"},
    {"changable", "changeable"},
    {"collegue", "colleague"},
    {"comming", "coming"},
    {"commited", "committed"},
    {"completly", "completely"},
    {"concious", "conscious"},
    {"curiousity", "curiosity"},
    {"definately", "definitely"},
    {"dilemna", "dilemma"},
    {"disapear", "disappear"},
    {"disapoint", "disappoint"},
    {"embarass", "embarrass"},
    {"enviroment", "environment"},
    {"existance", "existence"},
    {"experiance", "experience"},
    {"familar", "familiar"},
    {"finaly", "finally"},
    {"foriegn", "foreign"},
    {"freind", "friend"},
    {"futher", "further"},
    {"goverment", "government"},
    {"gaurd", "guard"},
    {"happend", "happened"},

    {"heirarchy", "hierarchy"},
    {"humerous", "humorous"},
    {"ignorence", "ignorance"},
    {"immediatly", "immediately"},
    {"independant", "independent"},
    {"interupt", "interrupt"},
    {"irrelevent", "irrelevant"},
    {"knowlege", "knowledge"},
    {"liason", "liaison"},
    {"libary", "library"},
    {"lisence", "license"},
    {"maintenence", "maintenance"},
    {"millenium", "millennium"},
    {"mischievious", "mischievous"},
    {"neccessary", "necessary"},
    {"nieghbor", "neighbor"},
    {"noticable", "noticeable"},
    {"occassion", "occasion"},
    {"occurence", "occurrence"},
    {"occured", "occurred"},
    {"paralel", "parallel"},
    {"persistant", "persistent"},
    {"posession", "possession"},
    {"prefered", "preferred"},
    {"propoganda", "propaganda"},
    {"publically", "publicly"},
    {"realy", "really"},
    {"recieve", "receive"},
    {"recomend", "recommend"},
    {"refered", "referred"},
    {"relevent", "relevant"},
    {"religous", "religious"},
    {"remeber", "remember"},
    {"resistence", "resistance"},
    {"responsibilty", "responsibility"},
    {"rythm", "rhythm"},
    {"seperate", "separate"},
    {"sieze", "seize"},
    {"similiar", "similar"},
    {"sincerly", "sincerely"},
    {"speach", "speech"},
    {"succesful", "successful"},

    {"suprise", "surprise"},
    {"tendancy", "tendency"},
    {"therefor", "therefore"},
    {"threshhold", "threshold"},
    {"tommorow", "tomorrow"},
    {"tounge", "tongue"},
    {"truely", "truly"},
    {"unfortunatly", "unfortunately"},
    {"untill", "until"},
    {"wierd", "weird"},
    {"whereever", "wherever"},
    {"wich", "which"},
    {"teh", "the"},
    {"thier", "their"},
    {"becuase", "because"},
};
// With exactly 100 pairs, the two intended counters read as percentages. A pair added without
// taking another out stops the build.
static_assert(std::size(kMisspellings) == 100);

void SuggestForMisspellings(benchmark::State& state) {
    quillet::Dictionary dictionary;
    quillet::LoadDictionary load(dictionary, std::string(QUILLET_DATA_DIR) + "/ql_spell.dat");
    // The load goes in steps, and the dictionary is complete only once step() returns true.
    while (!load.step()) {
    }
    // Samples from all iterations of a run gather here: three iterations give 300.
    std::vector<double> wordMs;
    int first = 0;
    int offered = 0;
    for (auto _ : state) {
        // Unlike wordMs, the counts start again in each iteration, so they stay within 0 to 100
        // however many iterations the library chooses.
        first = offered = 0;
        for (const auto& [word, intended] : kMisspellings) {
            const auto start = std::chrono::steady_clock::now();
            const std::vector<std::string> suggestions = quillet::suggestWords(dictionary, word);
            // The clock is read again before the checks below, so a sample holds the suggestWords
            // call and not the comparisons.
            wordMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            // The empty test guards front(), which is undefined on an empty vector. Each
            // comparison is exact, case included, and adds 1 or 0: for "teh", a list of "their",
            // "the" would add 0 here and 1 to offered.
            first += !suggestions.empty() && suggestions.front() == intended;
            offered += std::ranges::find(suggestions, intended) != suggestions.end();
        }
    }
    // The median and the maximum are both read by position, so the sort must come first. With 100
    // samples the median is index 50, the upper of the two middle values.
    std::ranges::sort(wordMs);
    state.counters["median_word_ms"] = wordMs[wordMs.size() / 2];
    state.counters["slowest_word_ms"] = wordMs.back();
    state.counters["intended_first"] = first;
    state.counters["intended_offered"] = offered;
}
BENCHMARK(SuggestForMisspellings)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The strings repeat the benchmark's name and the counter's key, so they have to change together.
// The slowest word and the two counts are reported without a bound.
const quillet::bench::Bounds bounds{
    quillet::bench::counterAtMost("SuggestForMisspellings", "median_word_ms", 5)};

} // namespace
