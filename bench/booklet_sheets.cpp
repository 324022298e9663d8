// Every sheet side of a 512-page booklet, both passes, drawn as the laser printer prints them to
// a PDF file, as Other Printer... does when a file is chosen: cutting the document into pages,
// reading each page and drawing it: at most 2 s. And the longest time the program goes without
// answering events while Preview... builds the same sides in Qt's print preview, which asks for
// every page at once: at most 1.5 s.
#include "booklet/SheetSides.h"
#include "booklet/forms/BookPrint.h"
#include "booklet/forms/SheetPrinting.h"
#include "platform/qt/QtPrintDialogs.h"
#include "shell/forms/frmMDI.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/LargeDocument.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

using namespace quillet;

std::string bookletText() {
    std::string text;
    for (int line = 0; line < 512 * 66 - 1; ++line)
        text += "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    return text;
}

void SheetSidesOf512PagesToPdf(benchmark::State& state) {
    testing::TempDir home;
    const std::string path = home.file("book.txt");
    testing::writeFileBytes(path, bookletText());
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

// The preview's widget once it holds every side, or null.
QPrintPreviewWidget* previewWidget(const QWidget* dialog, int sides) {
    auto* preview = dialog->findChild<QPrintPreviewDialog*>();
    auto* widget = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
    return widget && widget->pageCount() == sides ? widget : nullptr;
}

void PreviewOf512Pages(benchmark::State& state) {
    testing::ScriptedPlatform services;
    testing::TempDir home;
    services.directory.directory = home.path().string();
    const std::string path = home.file("book.txt");
    testing::writeFileBytes(path, bookletText());
    QtPrintDialogs printDialogs;
    frmMDI frame(services.with(printDialogs));
    frame.startUp({});
    double longestMs = 0;
    for (auto _ : state) {
        BookPrint* dialog = BookPrint::showFor(frame, path, TextEncoding::Utf8);
        bench::settle();
        // A heartbeat timer measures each turn of the event loop; the click comes from the loop.
        QElapsedTimer sinceTurn;
        QTimer heartbeat;
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longestMs = std::max(longestMs, sinceTurn.nsecsElapsed() / 1e6);
            sinceTurn.start();
        });
        heartbeat.start(10);
        sinceTurn.start();
        QTimer::singleShot(0, &testing::child<QPushButton>(dialog, "cmdPreview"),
                           &QPushButton::click);
        QElapsedTimer overall;
        overall.start();
        while (!previewWidget(dialog, 256) && overall.elapsed() < 60000)
            QApplication::processEvents();
        longestMs = std::max(longestMs, sinceTurn.nsecsElapsed() / 1e6);
        if (!previewWidget(dialog, 256)) {
            state.SkipWithError("the preview did not show every sheet side");
            break;
        }
        dialog->close();
        bench::settle();
    }
    state.counters["longest_wait_ms"] = longestMs;
}
BENCHMARK(PreviewOf512Pages)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

const bench::Bounds bounds{
    bench::timeAtMost("SheetSidesOf512PagesToPdf", 2000),
    bench::counterAtMost("PreviewOf512Pages", "longest_wait_ms", 1500),
};

} // namespace
