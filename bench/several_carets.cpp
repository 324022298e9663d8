// Typing with 1,000 carets in a 3,000,000-byte page, HTML and text, offscreen, each key through
// the edit control's own key handling and followed by its repaint, in a column of 1,000 lines and
// with the carets spread over the whole page: at most 30 ms a key, and each key one undo step
// that takes it back at every caret.
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <Qsci/qsciscintillabase.h>

#include <benchmark/benchmark.h>

namespace {

using namespace quillet;
using Sci = QsciScintillaBase;

constexpr size_t kDocumentSize = 3'000'000;
constexpr long kCarets = 1000;

// A caret at the start of every step-th line from the first, the last one the main caret, which
// the view follows.
void placeCarets(Sci& editor, long first, long step) {
    for (long n = 0; n < kCarets; ++n) {
        const long position = editor.SendScintilla(Sci::SCI_POSITIONFROMLINE,
                                                   static_cast<unsigned long>(first + n * step));
        if (n == 0)
            editor.SendScintilla(Sci::SCI_SETSELECTION, static_cast<unsigned long>(position),
                                 position);
        else
            editor.SendScintilla(Sci::SCI_ADDSELECTION, static_cast<unsigned long>(position),
                                 position);
    }
}

void typeAtCarets(benchmark::State& state, const char* fileName, bool spread) {
    bench::LargeDocument document(kDocumentSize, fileName);
    TextControl& text = document.window().textControl();
    auto& editor = static_cast<Sci&>(document.editor());
    const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    const long first = spread ? 0 : lines / 2;
    const long step = spread ? lines / kCarets : 1;
    placeCarets(editor, first, step);
    bench::settle();
    if (editor.SendScintilla(Sci::SCI_GETSELECTIONS) != kCarets) {
        state.SkipWithError("the carets were not all placed");
        return;
    }
    int typed = 0;
    for (auto _ : state) {
        bench::typeLetter(editor, typed);
        state.PauseTiming();
        if (text.textLength() != static_cast<long>(kDocumentSize) + kCarets) {
            state.SkipWithError("the key did not reach every caret");
            break;
        }
        text.undo();
        if (text.textLength() != static_cast<long>(kDocumentSize)) {
            state.SkipWithError("one undo did not take the key back at every caret");
            break;
        }
        placeCarets(editor, first, step);
        bench::settle();
        ++typed;
        state.ResumeTiming();
    }
}

// A column of a thousand lines in the middle of the page, as Alt+drag makes it.
void TypeInAColumn(benchmark::State& state, const char* fileName) {
    typeAtCarets(state, fileName, false);
}
// Carets spread from the first line to the last, the view at the last.
void TypeAtCaretsOverThePage(benchmark::State& state, const char* fileName) {
    typeAtCarets(state, fileName, true);
}

#define QUILLET_CARETS_BENCHMARK(function)                                                         \
    BENCHMARK_CAPTURE(function, Html, "large.html")                                                \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true);                                                              \
    BENCHMARK_CAPTURE(function, Text, "large.txt")                                                 \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)

QUILLET_CARETS_BENCHMARK(TypeInAColumn);
QUILLET_CARETS_BENCHMARK(TypeAtCaretsOverThePage);

const bench::Bounds bounds{
    bench::timeAtMost("TypeInAColumn/Html", 30),
    bench::timeAtMost("TypeInAColumn/Text", 30),
    bench::timeAtMost("TypeAtCaretsOverThePage/Html", 30),
    bench::timeAtMost("TypeAtCaretsOverThePage/Text", 30),
};

} // namespace
