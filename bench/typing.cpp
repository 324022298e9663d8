// Typing in a 3,000,000-byte document window, offscreen, each key through the edit control's own
// key handling and followed by its repaint: 200 keys at the end of the text and at its start (at
// the end at most 1.5 times the start), one key at the end (at most 3 ms), and Page Up and
// Ctrl+End (at most 10 ms each); in an HTML page, whose markup is coloured, and in a text file.
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillet;

constexpr size_t kDocumentSize = 3'000'000;
// One iteration of the two-hundred-key benchmarks types this many letters, so their times are per
// 200 keys, not per key.
constexpr int kKeys = 200;

// Types the letters with the clock running, then takes them out again with it stopped, so each
// iteration begins with a text of the same length and the document does not grow from one
// iteration to the next.
void typeKeysAt(benchmark::State& state, const char* fileName, bool atEnd) {
    bench::LargeDocument document(kDocumentSize, fileName);
    TextControl& text = document.window().textControl();
    QWidget& editor = document.editor();
    // Read once, before any typing. It stays valid for the end case because every completed
    // iteration removes what it typed.
    const long start = atEnd ? text.textLength() : 0;
    for (auto _ : state) {
        state.PauseTiming();
        text.setSelStart(start);
        // The caret move and its repaint are finished before the clock resumes, so they are not
        // charged to the first key.
        bench::settle();
        state.ResumeTiming();
        for (int key = 0; key < kKeys; ++key)
            bench::typeLetter(editor, key);
        state.PauseTiming();
        // Expects 3,000,200 characters. Lost keys would make the benchmark look fast, so a wrong
        // length is reported as an error instead of a time.
        if (text.textLength() != static_cast<long>(kDocumentSize) + kKeys) {
            state.SkipWithError("the keys did not all reach the text");
            break;
        }
        // The typed letters lie directly after start, so selecting kKeys characters from there and
        // replacing them with nothing restores the text.
        text.setSelStart(start);
        text.setSelLength(kKeys);
        text.setSelText("");
        // The benchmark loop stops the clock itself when it ends, so the clock has to be running
        // at the end of the body.
        state.ResumeTiming();
    }
}

void TypeTwoHundredKeysAtEnd(benchmark::State& state, const char* fileName) {
    typeKeysAt(state, fileName, true);
}
void TypeTwoHundredKeysAtStart(benchmark::State& state, const char* fileName) {
    typeKeysAt(state, fileName, false);
}

// Leaves the letters in place, so the text grows by one each iteration and the timed body is
// nothing but the key and its repaint. The check after the loop therefore counts typed: after 50
// keys it expects 3,000,050.
void TypeOneKeyAtEnd(benchmark::State& state, const char* fileName) {
    bench::LargeDocument document(kDocumentSize, fileName);
    TextControl& text = document.window().textControl();
    QWidget& editor = document.editor();
    text.setSelStart(text.textLength());
    bench::settle();
    int typed = 0;
    for (auto _ : state)
        bench::typeLetter(editor, typed++);
    if (text.textLength() != static_cast<long>(kDocumentSize) + typed)
        state.SkipWithError("the keys did not all reach the text");
}

// Presses the key measured after the key that sets the scene, each followed by its repaint.
void pressAfter(benchmark::State& state, const char* fileName, int sceneKey, int key,
                Qt::KeyboardModifiers modifiers) {
    bench::LargeDocument document(kDocumentSize, fileName);
    TextControl& text = document.window().textControl();
    QWidget& editor = document.editor();
    text.setSelStart(text.textLength());
    bench::settle();
    for (auto _ : state) {
        state.PauseTiming();
        bench::typeKey(editor, sceneKey, modifiers);
        bench::settle();
        // Read after the scene key has taken effect, so the comparison below sees only the
        // movement of the measured key.
        const long before = text.selStart();
        state.ResumeTiming();
        bench::typeKey(editor, key, modifiers);
        bench::settle();
        if (text.selStart() == before) {
            state.SkipWithError("the key did not move the caret");
            break;
        }
    }
}

// The untimed Page Down takes back the previous Page Up, so repeated presses stay near the end
// instead of climbing through the document.
void PageUpNearEnd(benchmark::State& state, const char* fileName) {
    pressAfter(state, fileName, Qt::Key_PageDown, Qt::Key_PageUp, Qt::NoModifier);
}
// The modifier goes with both keys: Ctrl+Home returns to the start off the clock, then Ctrl+End is
// timed.
void CtrlEndFromStart(benchmark::State& state, const char* fileName) {
    pressAfter(state, fileName, Qt::Key_Home, Qt::Key_End, Qt::ControlModifier);
}

// Registers a function for both files, under names such as PageUpNearEnd/Html and
// PageUpNearEnd/Text, which the bounds below must repeat exactly. Only aggregates of the nine
// repetitions are reported, and the median is the one compared. The last statement has no
// semicolon because each use supplies it.
#define QUILLET_TYPING_BENCHMARK(function)                                                         \
    BENCHMARK_CAPTURE(function, Html, "large.html")                                                \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Repetitions(9)                                                                           \
        ->ReportAggregatesOnly(true);                                                              \
    BENCHMARK_CAPTURE(function, Text, "large.txt")                                                 \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Repetitions(9)                                                                           \
        ->ReportAggregatesOnly(true)

QUILLET_TYPING_BENCHMARK(TypeTwoHundredKeysAtEnd);
QUILLET_TYPING_BENCHMARK(TypeTwoHundredKeysAtStart);
QUILLET_TYPING_BENCHMARK(TypeOneKeyAtEnd);
QUILLET_TYPING_BENCHMARK(PageUpNearEnd);
QUILLET_TYPING_BENCHMARK(CtrlEndFromStart);

// The relative bounds compare like with like: if 200 keys at the start take 40 ms, those at the
// end may take 60 ms. The 100 ms limits cover a whole iteration of 200 keys, or 0.5 ms a key.
const bench::Bounds bounds{
    bench::timeAtMostTimes("TypeTwoHundredKeysAtEnd/Html", 1.5, "TypeTwoHundredKeysAtStart/Html"),
    bench::timeAtMostTimes("TypeTwoHundredKeysAtEnd/Text", 1.5, "TypeTwoHundredKeysAtStart/Text"),
    bench::timeAtMost("TypeTwoHundredKeysAtEnd/Html", 100),
    bench::timeAtMost("TypeTwoHundredKeysAtEnd/Text", 100),
    bench::timeAtMost("TypeOneKeyAtEnd/Html", 3),
    bench::timeAtMost("TypeOneKeyAtEnd/Text", 3),
    bench::timeAtMost("PageUpNearEnd/Html", 10),
    bench::timeAtMost("PageUpNearEnd/Text", 10),
    bench::timeAtMost("CtrlEndFromStart/Html", 10),
    bench::timeAtMost("CtrlEndFromStart/Text", 10),
};

} // namespace
