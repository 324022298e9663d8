// Opening plain-text files of 3, 30 and 100 MB into a document window until it is shown with its
// text, beside a bare QScintilla widget given the same bytes (the floor for the edit control):
// the time, the cost of each megabyte past the first three, and the memory each megabyte takes;
// and one key typed at the end of the 100 MB text.
#include "platform/Files.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"
#include "support/WindowOpener.h"

#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QMdiSubWindow>

#include <chrono>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

using namespace quillet;

constexpr double kMB = 1'000'000;

// One file of each size, written once for every benchmark of the program.
class LargeFiles {
public:
    const std::string& path(size_t megabytes) {
        auto [place, made] = paths_.try_emplace(megabytes);
        if (made) {
            place->second = home_.file(std::to_string(megabytes) + "mb.txt");
            testing::writeFileBytes(place->second,
                                    bench::largeHtmlText(megabytes * static_cast<size_t>(kMB)));
        }
        return place->second;
    }

private:
    testing::TempDir home_;
    std::map<size_t, std::string> paths_;
};

LargeFiles& files() {
    static LargeFiles made;
    return made;
}

double residentMiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// What a bare widget does with a file: read it, take its bytes, paint.
class BareWidget {
public:
    BareWidget() {
        widget_.resize(800, 600);
        widget_.show();
        bench::settle();
    }

    void open(const std::string& path) {
        const Result<std::string> bytes = readWholeFile(path);
        // The cheapest way in: Undo would keep a copy of the whole text.
        widget_.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0UL);
        widget_.SendScintilla(QsciScintilla::SCI_SETTEXT, bytes->c_str());
        widget_.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1UL);
        widget_.repaint();
    }

    long length() const { return widget_.SendScintilla(QsciScintilla::SCI_GETLENGTH); }

    void close() {
        widget_.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0UL);
        widget_.SendScintilla(QsciScintilla::SCI_CLEARALL);
        widget_.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1UL);
        widget_.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        bench::settle();
    }

private:
    QsciScintilla widget_;
};

void OpenInDocumentWindow(benchmark::State& state) {
    const auto megabytes = static_cast<size_t>(state.range(0));
    const std::string& path = files().path(megabytes);
    bench::WindowOpener opener;
    double growth = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        frmNotePad& window = opener.open(path);
        state.PauseTiming();
        growth = residentMiB() - before;
        if (window.textControl().textLength() != static_cast<long>(megabytes * kMB))
            state.SkipWithError("the text did not arrive whole");
        opener.close(window);
        state.ResumeTiming();
    }
    state.counters["MiBPerMB"] = growth / static_cast<double>(megabytes);
}
BENCHMARK(OpenInDocumentWindow)
    ->Arg(3)
    ->Arg(30)
    ->Arg(100)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void OpenInBareWidget(benchmark::State& state) {
    const auto megabytes = static_cast<size_t>(state.range(0));
    const std::string& path = files().path(megabytes);
    BareWidget bare;
    double growth = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        bare.open(path);
        state.PauseTiming();
        growth = residentMiB() - before;
        if (bare.length() != static_cast<long>(megabytes * kMB))
            state.SkipWithError("the text did not arrive whole");
        bare.close();
        state.ResumeTiming();
    }
    state.counters["MiBPerMB"] = growth / static_cast<double>(megabytes);
}
BENCHMARK(OpenInBareWidget)
    ->Arg(3)
    ->Arg(30)
    ->Arg(100)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The time each megabyte past the first three adds, from the 3 and 30 MB files opened in turn.
void CostPerExtraMegabyte(benchmark::State& state) {
    const std::string& small = files().path(3);
    const std::string& large = files().path(30);
    bench::WindowOpener opener;
    double extra = 0;
    int measured = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frmNotePad& first = opener.open(small);
        const double smallMs = millisecondsSince(start);
        state.PauseTiming();
        opener.close(first);
        state.ResumeTiming();
        start = std::chrono::steady_clock::now();
        frmNotePad& second = opener.open(large);
        const double largeMs = millisecondsSince(start);
        state.PauseTiming();
        opener.close(second);
        state.ResumeTiming();
        extra += (largeMs - smallMs) / 27;
        ++measured;
    }
    state.counters["msPerMB"] = extra / measured;
}
BENCHMARK(CostPerExtraMegabyte)->Iterations(7)->Unit(benchmark::kMillisecond);

void TypeOneKeyAtEndOf100MB(benchmark::State& state) {
    bench::LargeDocument document(100'000'000, "huge.txt");
    TextControl& text = document.window().textControl();
    QWidget& editor = document.editor();
    text.setSelStart(text.textLength());
    bench::settle();
    const long before = text.textLength();
    for (auto _ : state) {
        bench::typeKey(editor, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        bench::settle();
    }
    if (text.textLength() != before + static_cast<long>(state.iterations()))
        state.SkipWithError("the keys did not all reach the text");
}
BENCHMARK(TypeOneKeyAtEndOf100MB)->Unit(benchmark::kMillisecond);

// The window opens 30 MB in at most 1.1 times what the bare widget needs, each megabyte past the
// first three costs at most 1.5 ms, a plain text holds its megabyte in at most 1.1 MiB, and typing
// at the end of 100 MB stays within a frame.
const bench::Bounds bounds{
    bench::timeAtMostTimes("OpenInDocumentWindow/30", 1.1, "OpenInBareWidget/30"),
    bench::counterAtMost("CostPerExtraMegabyte", "msPerMB", 1.5),
    bench::counterAtMost("OpenInDocumentWindow/30", "MiBPerMB", 1.1),
    bench::timeAtMost("TypeOneKeyAtEndOf100MB", 3),
};

} // namespace
