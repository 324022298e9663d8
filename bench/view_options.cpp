// Typing at the end of a 3,000,000-byte HTML page with the line numbers and the status bar shown
// costs at most 1.2 times what it costs without them, and at most 3 ms a key; Ctrl+End from the
// start stays within 10 ms.
#include "shell/ViewOptions.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillet;

constexpr size_t kDocumentSize = 3'000'000;

// Each branch returns a temporary, which is built directly in the caller's variable. LargeDocument
// holds a unique_ptr and declares a destructor, so it can be neither copied nor moved, and
// returning a named local would not compile.
bench::LargeDocument page(bool viewOptions) {
    if (viewOptions)
        return bench::LargeDocument(kDocumentSize, "large.html", {kLineNumbers, kStatusBar});
    return bench::LargeDocument(kDocumentSize, "large.html");
}

// The caret is put at the end once, before the timing, and each letter moves it on as the text
// grows.
void TypeOneKeyAtEnd(benchmark::State& state, bool viewOptions) {
    const bench::LargeDocument document = page(viewOptions);
    TextControl& text = document.window().textControl();
    text.setSelStart(text.textLength());
    bench::settle();
    int typed = 0;
    for (auto _ : state) {
        bench::typeLetter(document.editor(), typed++);
    }
    // Keys that never arrived would give a falsely low time, so the length must have grown by
    // exactly the number typed.
    if (text.textLength() != static_cast<long>(kDocumentSize) + typed)
        state.SkipWithError("the keys did not all reach the text");
}

void CtrlEndFromStart(benchmark::State& state, bool viewOptions) {
    const bench::LargeDocument document = page(viewOptions);
    TextControl& text = document.window().textControl();
    for (auto _ : state) {
        state.PauseTiming();
        // Sets the caret back directly and repaints while the clock is stopped, so only the
        // Ctrl+End key and its repaint are timed.
        text.setSelStart(0);
        bench::settle();
        state.ResumeTiming();
        bench::typeKey(document.editor(), Qt::Key_End, Qt::ControlModifier);
        bench::settle();
    }
    // Checked once after the loop. It speaks for the last press, since every iteration starts by
    // moving the caret back to 0.
    if (text.selStart() != text.textLength())
        state.SkipWithError("Ctrl+End did not reach the end");
}

// The last argument is the viewOptions flag, so Plain and LineNumbersAndStatusBar differ only in
// those two settings.
#define QUILLET_VIEW_BENCHMARK(function)                                                           \
    BENCHMARK_CAPTURE(function, Plain, false)                                                      \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Repetitions(9)                                                                           \
        ->ReportAggregatesOnly(true);                                                              \
    BENCHMARK_CAPTURE(function, LineNumbersAndStatusBar, true)                                     \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Repetitions(9)                                                                           \
        ->ReportAggregatesOnly(true)

QUILLET_VIEW_BENCHMARK(TypeOneKeyAtEnd);
QUILLET_VIEW_BENCHMARK(CtrlEndFromStart);

// Both typing limits apply together: at 2 ms for Plain the ratio allows 2.4 ms, while above 2.5 ms
// the fixed 3 ms is the tighter one.
const bench::Bounds bounds{
    bench::timeAtMostTimes("TypeOneKeyAtEnd/LineNumbersAndStatusBar", 1.2, "TypeOneKeyAtEnd/Plain"),
    bench::timeAtMost("TypeOneKeyAtEnd/LineNumbersAndStatusBar", 3),
    bench::timeAtMost("CtrlEndFromStart/LineNumbersAndStatusBar", 10),
};

} // namespace
