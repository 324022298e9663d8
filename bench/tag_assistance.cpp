// The help with tags in the 3,000,000-byte HTML page, offscreen: one key typed at the end of the
// text with Tag Completion, Close Tags Automatically and Rename Tag Pairs Together on (at most
// 1.2 times the key with them off, and at most 3 ms); the search for the partner of a tag near
// the end (at most 2 ms), and a caret move into such a tag, whose partner is found and
// highlighted (at most 1.2 times the same move in a text file, which has no highlight); and the
// searches at a tag among tags that never end, whose readings run to the window's end (at most
// 5 ms).
#include "html/TagMatch.h"
#include "html/TagOptions.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillet;

constexpr size_t kDocumentSize = 3'000'000;

void TypeOneKeyAtEnd(benchmark::State& state, std::initializer_list<SettingSwitch> options) {
    bench::LargeDocument document(kDocumentSize, "large.html", options);
    TextControl& text = document.window().textControl();
    QWidget& editor = document.editor();
    text.setSelStart(text.textLength());
    bench::settle();
    int typed = 0;
    for (auto _ : state) {
        bench::typeLetter(editor, typed++);
    }
    if (text.textLength() != static_cast<long>(kDocumentSize) + typed)
        state.SkipWithError("the keys did not all reach the text");
}

void TypeOneKeyAtEndOff(benchmark::State& state) {
    TypeOneKeyAtEnd(state, {});
}
void TypeOneKeyAtEndOn(benchmark::State& state) {
    TypeOneKeyAtEnd(state, {kTagCompletion, kCloseTags, kRenameTagPairs});
}

// Moves the caret between two tags near the end of the page, each move followed by its repaint.
void CaretIntoTagAtEnd(benchmark::State& state, const char* fileName) {
    bench::LargeDocument document(kDocumentSize, fileName);
    TextControl& text = document.window().textControl();
    const std::string tail = text.textRange(text.textLength() - 400, 400);
    const long base = text.textLength() - 400;
    const size_t closingTag = tail.rfind("</P>");
    const long closing = base + static_cast<long>(closingTag) + 2;
    const long opening = base + static_cast<long>(tail.rfind("<P>", closingTag)) + 1;
    bench::settle();
    bool toClosing = true;
    for (auto _ : state) {
        text.setSelStart(toClosing ? closing : opening);
        bench::settle();
        toClosing = !toClosing;
    }
}

// The highlight's own work on a caret move: reading the window around the caret and finding the
// tag there and its partner.
void MatchingTagSearchAtEnd(benchmark::State& state) {
    bench::LargeDocument document(kDocumentSize, "large.html");
    TextControl& text = document.window().textControl();
    const std::string tail = text.textRange(text.textLength() - 400, 400);
    const long caret = text.textLength() - 400 + static_cast<long>(tail.rfind("</P>")) + 2;
    for (auto _ : state)
        if (!tagPairAround(TextWindow::around(text, caret), caret)) {
            state.SkipWithError("no pair of tags found");
            break;
        }
}

void SearchesAmongUnendedTags(benchmark::State& state) {
    std::string bytes;
    while (bytes.size() < 2 * TextWindow::kReach)
        bytes += "<a ";
    const TextWindow text(bytes, 0);
    const long caret = TextWindow::kReach + 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tagPairAround(text, caret));
        benchmark::DoNotOptimize(innermostOpenElement(text, caret));
    }
}

BENCHMARK(MatchingTagSearchAtEnd)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(SearchesAmongUnendedTags)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(TypeOneKeyAtEndOff)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(TypeOneKeyAtEndOn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CaretIntoTagAtEnd, Html, "large.html")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CaretIntoTagAtEnd, Text, "large.txt")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

const bench::Bounds bounds{
    bench::timeAtMostTimes("TypeOneKeyAtEndOn", 1.2, "TypeOneKeyAtEndOff"),
    bench::timeAtMost("TypeOneKeyAtEndOn", 3),
    bench::timeAtMost("MatchingTagSearchAtEnd", 2),
    bench::timeAtMost("SearchesAmongUnendedTags", 5),
    bench::timeAtMostTimes("CaretIntoTagAtEnd/Html", 1.2, "CaretIntoTagAtEnd/Text"),
};

} // namespace
