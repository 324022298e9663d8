// Every sheet side of a 512-page booklet, both passes, drawn as the laser printer prints them to
// a PDF file, as Other Printer... does when a file is chosen: cutting the document into pages,
// reading each page and drawing it.
#include "booklet/SheetSides.h"
#include "booklet/forms/SheetPrinting.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPrinter>

#include <numeric>

namespace {

using namespace quillet;

void SheetSidesOf512PagesToPdf(benchmark::State& state) {
    testing::TempDir home;
    std::string text;
    for (int line = 0; line < 512 * 66 - 1; ++line)
        text += "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    const std::string path = home.file("book.txt");
    testing::writeFileBytes(path, text);
    const std::string pdf = home.file("book.pdf");
    testing::ScriptedMessageBox messageBox;
    int sides = 0;
    for (auto _ : state) {
        Result<SheetSides> loaded = SheetSides::load(path, HeaderSettings{"book", true, true},
                                                     Date{2026, 12, 14}, messageBox);
        if (!loaded) {
            state.SkipWithError("the document cannot be read");
            return;
        }
        std::vector<int> order(static_cast<std::size_t>(loaded->count()));
        std::iota(order.begin(), order.end(), 0);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&printer);
        if (paintSheetSides(printer, painter, *loaded, order, path)) {
            state.SkipWithError("a side could not be drawn");
            return;
        }
        painter.end();
        sides = loaded->count();
    }
    state.counters["sheet sides"] = sides;
    state.counters["pdf bytes"] = static_cast<double>(testing::readFileBytes(pdf).size());
}
BENCHMARK(SheetSidesOf512PagesToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
