// Replace All on the 3,000,000-byte page, offscreen, in its document window: a word with more
// than 100,000 hits (128,571) at most 250 ms, as one undo step after which Undo gives back every
// byte; the expression <(/?)FONT[^>]*> taken out of a page of FONT tags at most 500 ms.
#include "edit/Replace.h"
#include "platform/qt/ScintillaEditor.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillet;

constexpr size_t kDocumentSize = 3'000'000;

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

void replaceAllAndUndo(benchmark::State& state, const SearchOptions& options,
                       const std::string& replacement, const std::string& text) {
    bench::LargeDocument document(kDocumentSize, "page.html");
    TextControl& control = document.window().textControl();
    control.setText(text);
    ScintillaEditor& editor = testing::Text1(&document.window());
    testing::ScriptedMessageBox messages;
    long count = 0;
    for (auto _ : state) {
        count = ReplaceAll(options, replacement, control, messages);
        bench::settle();
        state.PauseTiming();
        editor.undo();
        const bool restored = control.text() == text && !editor.isUndoAvailable();
        state.ResumeTiming();
        if (count == 0 || !restored) {
            state.SkipWithError("Replace All did not replace, or Undo did not restore the text");
            break;
        }
    }
    state.counters["hits"] = static_cast<double>(count);
}

void BM_ReplaceAllOfAWord(benchmark::State& state) {
    // "e" stands three times in each line of the page: The, over, the.
    replaceAllAndUndo(state, {"e", false, false, false}, "E", bench::largeHtmlText(kDocumentSize));
}

void BM_ReplaceAllOfFontTagsByAnExpression(benchmark::State& state) {
    const std::string tagged = replaced(
        replaced(bench::largeHtmlText(kDocumentSize), "<P>", "<FONT SIZE=2 COLOR=\"#FF0000\">"),
        "</P>", "</FONT>");
    replaceAllAndUndo(state, {"<(/?)FONT[^>]*>", false, false, true}, "",
                      tagged.substr(0, kDocumentSize));
}

BENCHMARK(BM_ReplaceAllOfAWord)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReplaceAllOfFontTagsByAnExpression)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

const bench::Bounds bounds{
    bench::timeAtMost("BM_ReplaceAllOfAWord", 250),
    bench::timeAtMost("BM_ReplaceAllOfFontTagsByAnExpression", 500),
};

} // namespace
