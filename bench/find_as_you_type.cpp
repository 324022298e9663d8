// Find as you type in a 3,000,000-byte HTML page, offscreen, each key typed in the find bar's box
// and followed by the repaint of the match and of the highlights in the lines on screen: a word
// found a letter at a time from the middle of the page, a match case search, a regular
// expression, a text found only round the end of the page, and one whose last letters are not in
// it (which reads it all twice). At most 30 ms a key each.
#include "edit/forms/FindBar.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>

namespace {

using namespace quillet;

constexpr size_t kDocumentSize = 3'000'000;

struct Search {
    const char* typed;
    bool matchCase;
    bool expression;
    bool found = true;
};

void typeInFindBar(benchmark::State& state, Search search, bool fromEnd) {
    bench::LargeDocument document(kDocumentSize, "large.html");
    frmNotePad& window = document.window();
    TextControl& text = window.textControl();
    const long from = fromEnd ? text.textLength() - 10 : text.textLength() / 2;
    text.setSelStart(from);
    FindBar& bar = *window.extension<FindBar>();
    bar.open();
    auto& box = *bar.findChild<QLineEdit*>(QStringLiteral("txtFind"));
    bar.findChild<QCheckBox*>(QStringLiteral("chkMatchCase"))->setChecked(search.matchCase);
    bar.findChild<QCheckBox*>(QStringLiteral("chkRegularExpression"))
        ->setChecked(search.expression);
    const QString typed = QString::fromLatin1(search.typed);
    bench::settle();
    long keys = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QChar key = typed[static_cast<int>(keys % typed.size())];
        if (keys % typed.size() == 0) {
            box.clear();
            text.setSelStart(from);
            bar.hide();
            bar.open();
            bench::settle();
        }
        state.ResumeTiming();
        bench::typeKey(box, 0, Qt::NoModifier, QString(key));
        bench::settle();
        ++keys;
        if (keys % typed.size() == 0 && text.selLength() != static_cast<long>(typed.size()) &&
            !search.expression && search.found) {
            state.SkipWithError("the typed text was not selected");
            break;
        }
    }
}

void WordFromTheMiddle(benchmark::State& state) {
    typeInFindBar(state, {"lazy dog", false, false}, false);
}
void MatchingCase(benchmark::State& state) {
    typeInFindBar(state, {"The quick", true, false}, false);
}
void RegularExpression(benchmark::State& state) {
    typeInFindBar(state, {"j[a-z]+s", false, true}, false);
}
void RoundTheEnd(benchmark::State& state) {
    typeInFindBar(state, {"<P>The", false, false}, true);
}
void NotInThePage(benchmark::State& state) {
    typeInFindBar(state, {"lazy cat", false, false, false}, false);
}

#define QUILLET_FIND_BAR_BENCHMARK(function)                                                       \
    BENCHMARK(function)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

QUILLET_FIND_BAR_BENCHMARK(WordFromTheMiddle);
QUILLET_FIND_BAR_BENCHMARK(MatchingCase);
QUILLET_FIND_BAR_BENCHMARK(RegularExpression);
QUILLET_FIND_BAR_BENCHMARK(RoundTheEnd);
QUILLET_FIND_BAR_BENCHMARK(NotInThePage);

const bench::Bounds bounds{
    bench::timeAtMost("WordFromTheMiddle", 30), bench::timeAtMost("MatchingCase", 30),
    bench::timeAtMost("RegularExpression", 30), bench::timeAtMost("RoundTheEnd", 30),
    bench::timeAtMost("NotInThePage", 30),
};

} // namespace
