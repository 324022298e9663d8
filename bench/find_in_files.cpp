// Find in Files over a generated site of 10,000 files and 200 MB (pages, style sheets, scripts and
// one file in ten a binary image), to the last hit, for a word and for a regular expression, beside
// ripgrep and grep -rn on the same files with the same pattern: at most 1.5 times rg's time and
// below grep's. QUILLET_SITE_FILES sets another number of files (of 20 kB each) for a quick run.
#include "site/FileSearch.h"
#include "support/Bounds.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

using namespace quillet;

constexpr std::size_t kFileSize = 20'000;
// A word that is on a few lines of some files, and an expression that finds colours in the sheets.
constexpr const char* kWord = "quillwort";
constexpr const char* kExpression = "#[0-9a-f]{6};";

int siteFiles() {
    const char* files = std::getenv("QUILLET_SITE_FILES");
    return files != nullptr && std::atoi(files) > 0 ? std::atoi(files) : 10'000;
}

std::string filled(const std::string& lines, std::size_t size) {
    std::string text;
    while (text.size() + lines.size() <= size)
        text += lines;
    return text;
}

class GeneratedSite {
public:
    GeneratedSite() {
        const std::string page =
            filled("<p>The <em>meadow</em> holds sedge, rush and clover by the water.</p>\n"
                   "<a href=\"about.html\">About the meadow</a>\n",
                   kFileSize);
        const std::string sheet = filled(
            "body { margin: 0 auto; color: #1a2b3c; }\n.note { padding: 4px; }\n", kFileSize);
        const std::string script =
            filled("function show(item) { return item.value + 1; }\nlet count = 0;\n", kFileSize);
        std::mt19937 random(7);
        std::string image(kFileSize, '\0');
        for (char& byte : image)
            byte = static_cast<char>(random());
        image.replace(0, 8, "\x89PNG\r\n\x1a\n");
        image[9] = '\0';
        const int files = siteFiles();
        for (int n = 0; n < files; ++n) {
            const std::filesystem::path folder = root_.path() /
                                                 ("section" + std::to_string(n % 50)) /
                                                 ("part" + std::to_string(n % 7));
            std::filesystem::create_directories(folder);
            const std::string name = std::to_string(n);
            if (n % 10 == 9) {
                testing::writeFileBytes((folder / (name + ".png")).string(), image);
            } else if (n % 10 < 6) {
                std::string text = page;
                if (n % 4 == 0)
                    text.insert(text.size() / 2,
                                std::string("<p>A ") + kWord + " grows here.</p>\n");
                testing::writeFileBytes((folder / (name + ".html")).string(), text);
            } else {
                testing::writeFileBytes((folder / (name + (n % 2 ? ".css" : ".js"))).string(),
                                        n % 2 ? sheet : script);
            }
        }
    }
    std::string folder() const { return root_.path().string(); }

private:
    testing::TempDir root_;
};

const GeneratedSite& site() {
    static const GeneratedSite generated;
    return generated;
}

class CountingSink : public FileHitSink {
public:
    void take(FileHits&& file) override { hits += file.hits.size(); }
    std::size_t hits = 0;
};

void FindInFiles(benchmark::State& state, const char* pattern, bool expression) {
    FileSearchQuery query;
    query.folder = site().folder();
    query.options = {pattern, true, false, expression};
    query.largestFile = 3'000'000;
    query.threads = static_cast<unsigned>(state.range(0));
    const std::atomic<bool> cancel = false;
    std::size_t hits = 0;
    for (auto _ : state) {
        CountingSink sink;
        searchFiles(query, sink, cancel);
        hits = sink.hits;
    }
    state.counters["hits"] = static_cast<double>(hits);
}

void RunTool(benchmark::State& state, const char* command, const char* pattern) {
    const std::string line =
        std::string(command) + " '" + pattern + "' '" + site().folder() + "' > /dev/null";
    for (auto _ : state)
        if (std::system(line.c_str()) == -1)
            state.SkipWithError("the tool did not run");
}

// The same number of threads as the search, and every file, as the search takes them.
constexpr const char* kRipgrep = "rg -j3 -n --no-config --no-ignore --hidden";
constexpr const char* kGrep = "grep -rn";
constexpr const char* kGrepExpression = "grep -rnE";

BENCHMARK_CAPTURE(FindInFiles, Word, kWord, false)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTool, RipgrepWord, kRipgrep, kWord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTool, GrepWord, kGrep, kWord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindInFiles, Expression, kExpression, true)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTool, RipgrepExpression, kRipgrep, kExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTool, GrepExpression, kGrepExpression, kExpression)
    ->Unit(benchmark::kMillisecond);

const bench::Bounds bounds{
    bench::timeAtMostTimes("FindInFiles/Word/3", 1.5, "RunTool/RipgrepWord"),
    bench::timeAtMostTimes("FindInFiles/Word/3", 1.0, "RunTool/GrepWord"),
    bench::timeAtMostTimes("FindInFiles/Expression/3", 1.5, "RunTool/RipgrepExpression"),
    bench::timeAtMostTimes("FindInFiles/Expression/3", 1.0, "RunTool/GrepExpression"),
};

} // namespace
