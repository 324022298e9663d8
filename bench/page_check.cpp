// Checking pages: F7 on a 300 kB page with about 2,000 messages, to the filled Page Check list (at
// most 150 ms), and on the 3,000,000-byte page (at most 1.5 s, in the worker); a key typed while
// that check runs (at most 3 ms); and 200 keys typed at the end of a 300 kB page with Check Pages
// While Typing on, while a check runs, against the same with it off (at most 1.2 times). Two
// one-line pages of tens of thousands of messages, a 560 kB page of 20,000 images and a select of
// 100,000 option groups: from the end of the check until every mark is made, the window of the
// first is never held up longer than 100 ms at a time, which is about what drawing its one long
// line again takes (the second's line of 1 MB takes longer to draw, marks or none, and is told
// for comparison); and reading 100 rows of the Page Check list after an edit at the start of a
// 2 MB line (at most 50 ms).
#include "html/PageCheckSettings.h"
#include "html/forms/PageCheckMarks.h"
#include "html/forms/PageCheckWorker.h"
#include "html/forms/PageChecker.h"
#include "html/forms/PageMessageModel.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace quillet;

constexpr size_t kPageSize = 300'000;
constexpr size_t kLargePageSize = 3'000'000;
constexpr int kKeys = 200;

// Prose with a faulty line among every four: an entity without its ";" and an image without ALT.
std::string faultyPage(size_t size) {
    const std::string good =
        "<P>The quick brown fox jumps over the lazy dog, again and again.</P>\r\n";
    const std::string faulty = "<P>The quick&nbsp brown <IMG SRC=\"fox.png\"> fox jumps.</P>\r\n";
    std::string text;
    for (int line = 0; text.size() < size; ++line)
        text += line % 4 == 0 ? faulty : good;
    // The loop stops only once the size is reached or passed, so the last line may be cut short
    // here.
    text.resize(size);
    return text;
}

// Gives up silently after the timeout, so callers that depend on the condition must test it again.
// The short sleep leaves the processor to the worker between looks, and the last settle() lets
// through events that were queued as the condition came true.
void waitFor(const std::function<bool()>& done, int timeoutMs = 60'000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        bench::settle();
        QThread::usleep(200);
    }
    bench::settle();
}

// Returns almost at once when no check is running, so a check must have been started before this
// is called.
void waitForChecks() {
    waitFor([] { return runningPageChecks() == 0; });
}

// Takes the same way as the user's menu command, and relies on the check being counted as running
// by the time trigger() returns.
void checkPage(frmNotePad& window) {
    window.findChild<QAction*>(QStringLiteral("CheckPageMenu"))->trigger();
    waitForChecks();
}

void CheckPage(benchmark::State& state, size_t size, bool faulty) {
    // For the faulty page the document starts with a size of 1, since its text is replaced at
    // once; the changed mark left by that replacement is then cleared.
    bench::LargeDocument document(faulty ? 1 : size, "page.html");
    frmNotePad& window = document.window();
    if (faulty) {
        window.textControl().setText(faultyPage(size));
        window.setChanged(false);
    }
    bench::settle();
    PageChecker* checker = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        // The text must differ from the one checked last, or the command would only show the
        // earlier result and nothing would be measured. The edit itself is not timed.
        window.textControl().setSelText(" ");
        bench::settle();
        state.ResumeTiming();
        checkPage(window);
        state.PauseTiming();
        // Looked up after the check and tested for null, so a window without a checker ends the
        // run with an error.
        checker = window.findChild<PageChecker*>();
        if (!checker || !checker->hasResult()) {
            state.SkipWithError("no result arrived");
            break;
        }
        state.ResumeTiming();
    }
    if (checker)
        state.counters["messages"] = static_cast<double>(checker->marks().messages().size());
}

void CheckTwoThousandMessages(benchmark::State& state) {
    CheckPage(state, kPageSize, true);
}
void CheckLargePage(benchmark::State& state) {
    CheckPage(state, kLargePageSize, false);
}

// Times a single key in the 3,000,000-byte page, with or without a check running. The edit, the
// start of the check and the wait for the previous one are all kept out of the time.
void typeOneKey(benchmark::State& state, bool whileChecked) {
    bench::LargeDocument document(kLargePageSize, "large.html");
    frmNotePad& window = document.window();
    TextControl& text = window.textControl();
    QWidget& editor = document.editor();
    text.setSelStart(text.textLength());
    auto* check = window.findChild<QAction*>(QStringLiteral("CheckPageMenu"));
    int typed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The check of the previous iteration usually outlives its key, so it must end before the
        // text is changed and the next check starts.
        waitForChecks();
        // A text already checked would only show its result again.
        text.setSelText(" ");
        if (whileChecked)
            check->trigger();
        // Gives the worker time to get into its check. The test after it makes sure the check is
        // still running, as the key would otherwise be timed on an idle program.
        QThread::msleep(20);
        if (whileChecked && runningPageChecks() == 0) {
            state.SkipWithError("the check was over before the key");
            break;
        }
        editor.setFocus();
        state.ResumeTiming();
        bench::typeLetter(editor, typed++);
    }
    // The last key may leave its check running, so it is waited for before the document is
    // destroyed.
    waitForChecks();
}

void TypeOneKeyWhileLargePageIsChecked(benchmark::State& state) {
    typeOneKey(state, true);
}
// The same key with no check running, for comparison on a busy machine.
void TypeOneKeyOfLargePage(benchmark::State& state) {
    typeOneKey(state, false);
}

// Waits with the text unchanged long enough for a check while typing to start, then types.
void TypeKeysWhileAPageIsChecked(benchmark::State& state, bool checkWhileTyping) {
    // The two cases differ only in the setting switched on at construction; the pointer lets
    // either document outlive the choice.
    const auto document = checkWhileTyping
                              ? std::make_unique<bench::LargeDocument>(
                                    kPageSize, "page.html",
                                    std::initializer_list<SettingSwitch>{kCheckPagesWhileTyping})
                              : std::make_unique<bench::LargeDocument>(kPageSize, "page.html");
    frmNotePad& window = document->window();
    TextControl& text = window.textControl();
    QWidget& editor = document->editor();
    const long end = text.textLength();
    for (auto _ : state) {
        state.PauseTiming();
        text.setSelStart(end);
        // This letter changes the text, which gives a check while typing something new to look at.
        bench::typeLetter(editor, 0);
        QElapsedTimer pause;
        pause.start();
        // Ends as soon as a check runs, or after 1.1 s. With the setting off no check is expected,
        // so that variant waits the full time and then types with nothing running.
        waitFor([&] { return runningPageChecks() > 0 || pause.elapsed() > 1'100; });
        if (checkWhileTyping && runningPageChecks() == 0) {
            state.SkipWithError("no check started");
            break;
        }
        state.ResumeTiming();
        for (int key = 0; key < kKeys; ++key)
            bench::typeLetter(editor, key);
        state.PauseTiming();
        // One letter before the pause and 200 after it make 201 more than at the start.
        if (text.textLength() != end + kKeys + 1) {
            state.SkipWithError("the keys did not all reach the text");
            break;
        }
        // Takes out the 201 typed letters, so the text is back to its first length and the stored
        // end stays right for the next iteration.
        text.setSelStart(end);
        text.setSelLength(kKeys + 1);
        text.setSelText("");
        waitForChecks();
        state.ResumeTiming();
    }
}

void TypeTwoHundredKeysCheckingWhileTyping(benchmark::State& state) {
    TypeKeysWhileAPageIsChecked(state, true);
}
void TypeTwoHundredKeysNotChecking(benchmark::State& state) {
    TypeKeysWhileAPageIsChecked(state, false);
}

std::string oneLinePage(const std::string& open, const std::string& item, int count,
                        const std::string& close) {
    std::string text = "<!DOCTYPE html><html><head><title>t</title></head><body>" + open;
    for (int k = 0; k < count; ++k)
        text += item;
    return text + close + "</body></html>";
}

// The longest time the event loop went without a turn, from the check Page Check started until
// every mark is made.
void MarkOneLinePage(benchmark::State& state, const std::string& page) {
    bench::LargeDocument document(1, "page.html");
    frmNotePad& window = document.window();
    window.textControl().setText(page);
    bench::settle();
    auto* check = window.findChild<QAction*>(QStringLiteral("CheckPageMenu"));
    double longest = 0;
    size_t messages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.textControl().setSelText(" ");
        bench::settle();
        state.ResumeTiming();
        QElapsedTimer sinceTurn;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longest = std::max(longest, static_cast<double>(sinceTurn.nsecsElapsed()) / 1e6);
            sinceTurn.restart();
        });
        sinceTurn.start();
        probe.start();
        check->trigger();
        auto* checker = window.findChild<PageChecker*>();
        waitFor([&] {
            return runningPageChecks() == 0 && checker->hasResult() && !checker->marks().marking();
        });
        probe.stop();
        messages = checker->marks().messages().size();
    }
    state.counters["longest_wait_ms"] = longest;
    state.counters["messages"] = static_cast<double>(messages);
}

void MarkTwentyThousandImagesOnOneLine(benchmark::State& state) {
    MarkOneLinePage(state, oneLinePage("<p>", "<img src=\"photograph-0001.png\">", 20'000, "</p>"));
}
void MarkHundredThousandOptionGroupsOnOneLine(benchmark::State& state) {
    MarkOneLinePage(state,
                    oneLinePage("<form><select>", "<optgroup>", 100'000, "</select></form>"));
}

// 100 rows of the list, read after an edit before all their spots on a 2 MB line.
void ReadRowsAfterAnEditOfALongLine(benchmark::State& state) {
    bench::LargeDocument document(1, "page.html");
    frmNotePad& window = document.window();
    const std::string item = "Caf\xC3\xA9 &nbsp and tea at noon, every day of the week. ";
    std::string page = "<p>";
    while (page.size() < 2'000'000)
        page += item;
    window.textControl().setText(page + "</p>");
    bench::settle();
    checkPage(window);
    auto* list = window.window()->findChild<PageMessageModel*>();
    if (!list || list->rowCount() < 1000) {
        state.SkipWithError("no list of messages");
        return;
    }
    TextControl& text = window.textControl();
    for (auto _ : state) {
        state.PauseTiming();
        text.setSelStart(1);
        text.setSelText("x");
        state.ResumeTiming();
        for (int row = list->rowCount() - 100; row < list->rowCount(); ++row)
            benchmark::DoNotOptimize(
                list->index(row, PageMessageModel::ColumnColumn).data(Qt::DisplayRole));
    }
}

BENCHMARK(MarkTwentyThousandImagesOnOneLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(MarkHundredThousandOptionGroupsOnOneLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(ReadRowsAfterAnEditOfALongLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(CheckTwoThousandMessages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(CheckLargePage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(TypeOneKeyWhileLargePageIsChecked)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(TypeOneKeyOfLargePage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(TypeTwoHundredKeysCheckingWhileTyping)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(TypeTwoHundredKeysNotChecking)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

const bench::Bounds bounds{
    bench::timeAtMost("CheckTwoThousandMessages", 150),
    bench::timeAtMost("CheckLargePage", 1500),
    bench::timeAtMost("TypeOneKeyWhileLargePageIsChecked", 3),
    bench::timeAtMostTimes("TypeTwoHundredKeysCheckingWhileTyping", 1.2,
                           "TypeTwoHundredKeysNotChecking"),
    bench::counterAtMost("MarkTwentyThousandImagesOnOneLine", "longest_wait_ms", 100),
    bench::timeAtMost("ReadRowsAfterAnEditOfALongLine", 50),
};

} // namespace
