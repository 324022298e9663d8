// CSS and JavaScript colours: a 3,000,000-byte page holding 2,000 <style> elements and 20,000
// style attribute values, opened until its first screen is painted with its CSS coloured (at most
// 50 ms) and typed in at its end and inside its last <style> element (at most 3 ms a key); and a
// 30,000,000-byte script file opened into a window (at most 1.2 times a text file of that size).
#include "code/CssStyle.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/LargeDocument.h"
#include "support/WindowOpener.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace quillet;

// Times opening and typing on generated files that are written at first request and then shared,
// so the benchmarks that use the same file work on the same bytes. The opening benchmarks pause
// the clock to check and close each window, while the typing ones keep one window for the whole
// run and check it after the last key. The checks turn a run that was quick only because text or
// colours were missing into an error.
constexpr size_t kPageSize = 3'000'000;
constexpr int kStyleElements = 2'000;
constexpr int kValuesPerElement = 10;

std::string styledPage() {
    const std::string element = "<style>\r\n.note { color: #a00; margin: 0 auto !important }\r\n"
                                "</style>\r\n";
    const std::string paragraph = "<p style=\"color: red; padding: 2px 4px\">The quick brown fox "
                                  "jumps over the lazy dog.</p>\r\n";
    const std::string prose = "<p>The quick brown fox jumps over the lazy dog, again.</p>\r\n";
    // 3,000,000 / 2,000 gives 1,500 bytes for each piece with no remainder. Keep the division
    // exact, since the typing check expects the page to be kPageSize long.
    const size_t unit = kPageSize / kStyleElements;
    std::string page;
    page.reserve(kPageSize);
    for (int k = 0; k < kStyleElements; ++k) {
        std::string piece = element;
        for (int v = 0; v < kValuesPerElement; ++v)
            piece += paragraph;
        while (piece.size() + prose.size() <= unit)
            piece += prose;
        // The element takes 69 bytes, ten paragraphs 900 and eight lines of prose 480, so 51
        // spaces bring 1,449 up to 1,500. Should the element and its paragraphs outgrow the unit,
        // this would cut them instead.
        piece.resize(unit, ' ');
        page += piece;
    }
    return page;
}

// Files written once for every benchmark of the program.
class Files {
public:
    const std::string& path(const std::string& name, const std::function<std::string()>& make) {
        // The name alone is the key: make runs at its first use and is ignored afterwards, so
        // different contents need different names. The returned reference stays good because a map
        // does not move its entries when others are added.
        auto [place, made] = paths_.try_emplace(name);
        if (made) {
            place->second = home_.file(name);
            testing::writeFileBytes(place->second, make());
        }
        return place->second;
    }

private:
    testing::TempDir home_;
    std::map<std::string, std::string> paths_;
};

Files& files() {
    static Files made;
    return made;
}

const std::string& pagePath() {
    return files().path("styled.html", styledPage);
}

void FirstScreenOfStyledPage(benchmark::State& state) {
    const std::string& path = pagePath();
    bench::WindowOpener opener;
    for (auto _ : state) {
        frmNotePad& window = opener.open(path);
        state.PauseTiming();
        // The first element's declaration, on the first screen, holds its CSS colours.
        if (window.styleAt(18) != kPageCssBase + static_cast<int>(CssStyle::Property))
            state.SkipWithError("the first screen's CSS was not coloured");
        opener.close(window);
        state.ResumeTiming();
    }
}
BENCHMARK(FirstScreenOfStyledPage)->Iterations(9)->Unit(benchmark::kMillisecond);

void typeInStyledPage(benchmark::State& state, bool inStyle) {
    bench::WindowOpener opener;
    frmNotePad& window = opener.open(pagePath());
    TextControl& text = window.textControl();
    const std::string all = text.text();
    // The last "margin" stands 30 bytes into the last piece, at 2,998,530. Letters typed there
    // join the front of the property's name, so they should be coloured as a property too.
    const long at = inStyle ? static_cast<long>(all.rfind("margin")) : text.textLength();
    text.setSelStart(at);
    QWidget& editor = testing::Text1(&window);
    bench::settle();
    int typed = 0;
    for (auto _ : state)
        bench::typeLetter(editor, typed++);
    if (text.textLength() != static_cast<long>(kPageSize) + typed)
        state.SkipWithError("the keys did not all reach the text");
    // Typing has pushed "margin" along, so this position now holds a typed letter.
    if (inStyle && window.styleAt(at) != kPageCssBase + static_cast<int>(CssStyle::Property))
        state.SkipWithError("the typed CSS was not coloured");
    opener.close(window);
}

void TypeOneKeyAtEndOfStyledPage(benchmark::State& state) {
    typeInStyledPage(state, false);
}
BENCHMARK(TypeOneKeyAtEndOfStyledPage)->Unit(benchmark::kMillisecond);

void TypeOneKeyInLastStyleElement(benchmark::State& state) {
    typeInStyledPage(state, true);
}
BENCHMARK(TypeOneKeyInLastStyleElement)->Unit(benchmark::kMillisecond);

std::string largeScript() {
    const std::string line = "function f(a, b) { return a + 'b' * 42; } // the same line again\n";
    std::string text;
    // The loop can overshoot by less than one line, and the extra room spares a reallocation
    // before the resize cuts the text to its exact size.
    text.reserve(30'000'000 + line.size());
    while (text.size() < 30'000'000)
        text += line;
    text.resize(30'000'000);
    return text;
}

// Both callers get the same bytes under names that differ only in extension. The file is written
// before the loop, outside the timing.
void open30MB(benchmark::State& state, const std::string& name) {
    const std::string& path = files().path(name, largeScript);
    bench::WindowOpener opener;
    for (auto _ : state) {
        frmNotePad& window = opener.open(path);
        state.PauseTiming();
        if (window.textControl().textLength() != 30'000'000)
            state.SkipWithError("the text did not arrive whole");
        opener.close(window);
        state.ResumeTiming();
    }
}

void Open30MBScript(benchmark::State& state) {
    open30MB(state, "large.js");
}
BENCHMARK(Open30MBScript)->Iterations(5)->Unit(benchmark::kMillisecond);

void Open30MBText(benchmark::State& state) {
    open30MB(state, "large.txt");
}
BENCHMARK(Open30MBText)->Iterations(5)->Unit(benchmark::kMillisecond);

const bench::Bounds bounds{
    bench::timeAtMost("FirstScreenOfStyledPage", 50),
    bench::timeAtMost("TypeOneKeyAtEndOfStyledPage", 3),
    bench::timeAtMost("TypeOneKeyInLastStyleElement", 3),
    bench::timeAtMostTimes("Open30MBScript", 1.2, "Open30MBText"),
};

} // namespace
