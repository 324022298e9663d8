// Checking pages: F7 on a 300 kB page with about 2,000 messages, to the filled Page Check list (at
// most 150 ms), and on the 3,000,000-byte page (at most 1.5 s, in the worker); a key typed while
// that check runs (at most 3 ms); and 200 keys typed at the end of a 300 kB page with Check Pages
// While Typing on, while a check runs, against the same with it off (at most 1.2 times).
#include "html/PageCheckSettings.h"
#include "html/forms/PageCheckMarks.h"
#include "html/forms/PageCheckWorker.h"
#include "html/forms/PageChecker.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/LargeDocument.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QThread>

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
// One iteration already types 200 keys and may wait over a second untimed, so repetitions supply
// the samples instead.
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

// The typing bound is a ratio of two runs on the same machine, so it depends less on the machine's
// speed. TypeOneKeyOfLargePage has no bound and is there only to compare with.
const bench::Bounds bounds{
    bench::timeAtMost("CheckTwoThousandMessages", 150),
    bench::timeAtMost("CheckLargePage", 1500),
    bench::timeAtMost("TypeOneKeyWhileLargePageIsChecked", 3),
    bench::timeAtMostTimes("TypeTwoHundredKeysCheckingWhileTyping", 1.2,
                           "TypeTwoHundredKeysNotChecking"),
};

} // namespace
