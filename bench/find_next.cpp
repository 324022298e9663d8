// Find Next over a 3,000,000-byte text from its start to the one hit at its end: at most 10 ms.
#include "edit/Search.h"
#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/ScintillaTextControl.h"
#include "support/Bounds.h"
#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

constexpr size_t kTextSize = 3'000'000;
constexpr const char* kHit = "Needle at the end";

// Lines of prose with a few letters outside ASCII, and the only hit at the very end.
std::string haystack() {
    // Each line contains "needles", which agrees with the hit for six letters and then differs, so
    // the search meets a near miss on every line.
    const std::string line = "<P>The caf\xc3\xa9 on the corner serves fish and chips; "
                             "\xc3\xa9t\xc3\xa9 or winter, the needles are elsewhere.</P>\r\n";
    std::string text;
    text.reserve(kTextSize);
    while (text.size() + line.size() + std::char_traits<char>::length(kHit) <= kTextSize)
        text += line;
    // Spaces fill the gap that is too short for another line, so the hit ends exactly at byte
    // 3,000,000.
    text.append(kTextSize - std::char_traits<char>::length(kHit) - text.size(), ' ');
    text += kHit;
    return text;
}

void findNextToTheEnd(benchmark::State& state, quillet::TextControl& control) {
    control.setText(haystack());
    quillet::testing::ScriptedMessageBox messages;
    // The text to find is in capitals while the hit is in mixed case, so it is found only if case
    // is ignored.
    quillet::SearchState search{"NEEDLE AT THE END", quillet::kSearchDown, 0, false};
    // The hit is 17 bytes long, so it must be selected at 2,999,983. This counts bytes, not
    // characters, and the accented letters take two bytes each.
    const long expected = static_cast<long>(kTextSize - std::char_traits<char>::length(kHit));
    for (auto _ : state) {
        // The caret and the remembered start both go back to 0, as the last search left the
        // selection on the hit; each iteration must cross the whole text again.
        control.setSelStart(0);
        search.LastSearchStart = 0;
        const bool found = quillet::FindText(search, control, messages);
        if (!found || control.selStart() != expected) {
            state.SkipWithError("the hit at the end was not selected");
            break;
        }
    }
}

void BM_FindNextMemoryTextControl(benchmark::State& state) {
    quillet::MemoryTextControl control;
    findNextToTheEnd(state, control);
}

void BM_FindNextScintillaTextControl(benchmark::State& state) {
    quillet::ScintillaEditor editor;
    // The control works on the editor, so the editor is declared first and destroyed last.
    quillet::ScintillaTextControl control(editor);
    findNextToTheEnd(state, control);
}

BENCHMARK(BM_FindNextMemoryTextControl)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FindNextScintillaTextControl)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

const quillet::bench::Bounds bounds{
    quillet::bench::timeAtMost("BM_FindNextMemoryTextControl", 10),
    quillet::bench::timeAtMost("BM_FindNextScintillaTextControl", 10),
};

} // namespace
