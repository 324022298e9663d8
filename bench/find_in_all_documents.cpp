// Find in All Documents over ten open 300 kB pages, offscreen, from the Find All button to the
// filled list of hits: at most 100 ms.
#include "edit/forms/FindAllWindow.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

using namespace quillet;

// Opens ten windows with pages of the same size in one frame, then times repeated searches through
// a single dialog. Each iteration covers the click and the settling of events after it, and the
// row count of the list's model shows whether anything was found.
constexpr size_t kPageSize = 300'000;
constexpr int kPages = 10;

void BM_FindInAllDocuments(benchmark::State& state) {
    bench::LargeDocument document(kPageSize, "page0.html");
    const std::string page = bench::largeHtmlText(kPageSize);
    // Counting starts at 1 because LargeDocument has already opened the first page.
    for (int n = 1; n < kPages; ++n) {
        const std::string name = "PAGE" + std::to_string(n) + ".HTML";
        document.frame().openDocumentWindow(name, name, page);
    }
    testing::item(&document.window(), "mnuSFindAll").trigger();
    FindAllWindow* dialog = ToolWindow::loadedIn<FindAllWindow>(document.frame());
    testing::child<QLineEdit>(dialog, "Text1").setText("fox");
    auto& findAll = testing::child<QPushButton>(dialog, "cmdFindAll");
    // The model is fetched once, so the list must keep this same model from search to search.
    const QAbstractItemModel* hits = testing::child<QTreeView>(dialog, "lstHits").model();
    // Settling here keeps work left over from opening the windows out of the first timed search.
    bench::settle();
    for (auto _ : state) {
        findAll.click();
        bench::settle();
        if (hits->rowCount() == 0) {
            state.SkipWithError("no hits listed");
            break;
        }
    }
    state.counters["hits"] = hits->rowCount();
}

BENCHMARK(BM_FindInAllDocuments)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

const bench::Bounds bounds{bench::timeAtMost("BM_FindInAllDocuments", 100)};

} // namespace
