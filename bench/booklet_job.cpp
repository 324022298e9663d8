// The whole booklet job of a 512-page document, run by the Print Booklet dialog offscreen and
// sent to a capture file as the port, the wait between the passes answered at once.
#include "booklet/forms/BookPrint.h"
#include "platform/FilePrinterPort.h"
#include "platform/qt/QtServices.h"
#include "shell/forms/frmMDI.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

namespace {

using namespace quillet;

// Writes one text file, then for each iteration opens the dialog on it from a single frame that
// lives through the whole run, clicks SSCommand1 and pumps events until the job ends. Only the
// click and that wait are timed; showing the dialog and clearing up after it happen with the clock
// paused.
void BookletJobOf512Pages(benchmark::State& state) {
    testing::ScriptedPlatform services;
    testing::TempDir home;
    services.directory.directory = home.path().string();
    const std::string capture = home.file("lpt1.prn");
    services.directory.printerPort = capture;
    FilePrinterPort port;
    const Platform platform = services.with(port);
    std::string text;
    // 33,791 lines that end in a line break leave an empty one after the last, which makes 33,792,
    // or 512 times 66.
    for (int line = 0; line < 512 * 66 - 1; ++line)
        text += "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    const std::string path = home.file("book.txt");
    testing::writeFileBytes(path, text);

    frmMDI frame(platform);
    frame.startUp({});
    for (auto _ : state) {
        state.PauseTiming();
        BookPrint* dialog = BookPrint::showFor(frame, path, TextEncoding::Utf8);
        QApplication::processEvents();
        state.ResumeTiming();
        testing::child<QPushButton>(dialog, "SSCommand1").click();
        while (dialog->jobRunning())
            QApplication::processEvents();
        state.PauseTiming();
        QApplication::processEvents();
        // processEvents() does not deliver deferred deletions, so without this call widgets given
        // to deleteLater() would pile up from one iteration to the next.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["port bytes"] = static_cast<double>(testing::readFileBytes(capture).size());
}
BENCHMARK(BookletJobOf512Pages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bench::Bounds bounds{bench::timeAtMost("BookletJobOf512Pages", 100)};

} // namespace
