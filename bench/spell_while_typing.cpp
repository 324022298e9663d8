// Spell Check While Typing over the 3,000,000-byte page, against the shipped word list: the
// first screen underlined within 50 ms of the text showing, the whole page within 2 s in slices
// of at most 10 ms (longest_slice_ms: the longest turn of the event loop meanwhile, paints
// included; longest_slice_cpu_ms the same in processor time, which a busy machine does not
// inflate), and a key typed at the end at most 1.2 times the time with the option off, and at
// most 3 ms. The right-click menu on an underlined word: at most 20 ms with the word list, 50 ms
// with hunspell's en_US. A Spell Checker pass over the page's text with en_US: at most 1.5 times
// `hunspell -l -d en_US` on the same text.
#include "platform/SettingsStore.h"
#include "platform/qt/ScintillaEditor.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "spell/SpellOptions.h"
#include "spell/SpellTextOnly.h"
#include "spell/forms/LiveSpelling.h"
#include "spell/forms/SpellCheck.h"
#include "spell/forms/SpellService.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/LargeDocument.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

#include <memory>

namespace {

using namespace quillet;

constexpr size_t kDocumentSize = 3'000'000;

// The frame with the shipped word list, the options given turned on, and the page in a file.
class SpellingScene {
public:
    explicit SpellingScene(bool whileTyping, const std::string& language = "") {
        std::string words = testing::readFileBytes(std::string(QUILLET_DATA_DIR) + "/ql_spell.dat");
        // Taken out of the list: one underlined word a line.
        words.erase(words.find("\r\nJUMPS\r\n"), 7);
        testing::writeFileBytes(home_.file("ql_spell.dat"), words);
        services_.directory.directory = home_.path().string();
        services_.directory.userData = home_.file("data");
        saveSwitch(services_.settings, kSpellWhileTyping, whileTyping);
        services_.settings.save(kSpellLanguageSection, kSpellLanguageKey, language);
        path_ = home_.file("large.html");
        testing::writeFileBytes(path_, bench::largeHtmlText(kDocumentSize));
        frame_ = std::make_unique<frmMDI>(services_.platform());
        frame_->startUp({});
        while (!checker().spelling().loaded())
            QApplication::processEvents();
        bench::settle();
    }
    SpellCheck& checker() { return testing::child<SpellCheck>(frame_.get(), "SpellCheck"); }
    frmMDI& frame() { return *frame_; }
    void open() { frame_->LoadFileIntoDocument(path_); }
    frmNotePad& window() { return *frame_->activeDocument(); }
    LiveSpelling& live() { return *window().findChild<LiveSpelling*>(); }
    ScintillaEditor& editor() { return testing::Text1(&window()); }
    testing::ScriptedPlatform& services() { return services_; }
    const std::string& path() const { return path_; }

private:
    testing::ScriptedPlatform services_;
    testing::TempDir home_;
    std::string path_;
    std::unique_ptr<frmMDI> frame_;
};

void FirstScreenUnderlined(benchmark::State& state) {
    SpellingScene scene(true);
    for (auto _ : state) {
        state.PauseTiming();
        scene.open();
        state.ResumeTiming();
        bench::waitFor([&] { return scene.live().inSightDone(); });
        state.PauseTiming();
        if (scene.live().underlined().empty())
            state.SkipWithError("nothing was underlined");
        scene.window().closeAnswered();
        bench::settle();
        state.ResumeTiming();
    }
}

void WholePageUnderlined(benchmark::State& state) {
    SpellingScene scene(true);
    double longestMs = 0;
    double longestCpuMs = 0;
    size_t words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.open();
        state.ResumeTiming();
        // The turn that shows the new window paints it whole: the slices are timed after it.
        bench::waitFor([&] { return scene.live().inSightDone(); });
        bench::waitFor([&] { return scene.live().finished(); }, &longestMs, &longestCpuMs);
        state.PauseTiming();
        words = scene.live().underlined().size();
        scene.window().closeAnswered();
        bench::settle();
        state.ResumeTiming();
    }
    state.counters["longest_slice_ms"] = longestMs;
    state.counters["longest_slice_cpu_ms"] = longestCpuMs;
    state.counters["underlined_words"] = static_cast<double>(words);
}

void typeKeyAtEnd(benchmark::State& state, bool whileTyping) {
    SpellingScene scene(whileTyping);
    scene.open();
    bench::waitFor([&] { return scene.live().finished(); });
    TextControl& text = scene.window().textControl();
    text.setSelStart(text.textLength());
    scene.editor().setFocus();
    bench::settle();
    int typed = 0;
    for (auto _ : state) {
        bench::typeLetter(scene.editor(), typed++);
    }
    if (text.textLength() != static_cast<long>(kDocumentSize) + typed)
        state.SkipWithError("the keys did not all reach the text");
}

void TypeOneKeyAtEndOff(benchmark::State& state) {
    typeKeyAtEnd(state, false);
}
void TypeOneKeyAtEndOn(benchmark::State& state) {
    typeKeyAtEnd(state, true);
}

void rightClickMenu(benchmark::State& state, const std::string& language) {
    SpellingScene scene(true, language);
    if (scene.checker().spelling().language() != language) {
        state.SkipWithError("the dictionary is not installed");
        return;
    }
    scene.open();
    // A word neither knows, at the start of the page.
    TextControl& text = scene.window().textControl();
    text.setSelStart(3);
    text.setSelText("Teh ");
    bench::waitFor([&] { return scene.live().inSightDone(); });
    const long position = 4;
    for (auto _ : state) {
        std::unique_ptr<QMenu> menu(scene.editor().buildContextMenu(position));
        if (!menu->findChild<QAction*>("AddToDictionary")) {
            state.SkipWithError("the word is not underlined");
            break;
        }
    }
}

void RightClickMenuWordList(benchmark::State& state) {
    rightClickMenu(state, "");
}
void RightClickMenuHunspell(benchmark::State& state) {
    rightClickMenu(state, "en_US");
}

void PassWithHunspell(benchmark::State& state) {
    SpellingScene scene(false, "en_US");
    saveSwitch(scene.services().settings, kSpellTextOnly, true);
    scene.open();
    SpellCheck& checker = scene.checker();
    QPushButton& start = testing::child<QPushButton>(&checker, "cmdStart");
    QPushButton& ignore = testing::child<QPushButton>(&checker, "cmdIgnore");
    const QLabel& status = testing::child<QLabel>(&checker, "Label1");
    int stops = 0;
    for (auto _ : state) {
        start.click();
        // The page ends inside a word, where the pass stops.
        while (true) {
            bench::waitFor([&] { return status.text() != "Searching Document"; });
            if (status.text() != "Not Recognized")
                break;
            ++stops;
            ignore.click();
        }
    }
    state.counters["stops"] = stops;
}

// The command-line tool listing the words it does not know on the same text.
void HunspellCommand(benchmark::State& state) {
    SpellingScene scene(false);
    for (auto _ : state) {
        QProcess hunspell;
        hunspell.setStandardInputFile(QString::fromStdString(scene.path()));
        hunspell.setStandardOutputFile(QProcess::nullDevice());
        hunspell.start(QStringLiteral("hunspell"),
                       {QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_US")});
        if (!hunspell.waitForFinished(60000) || hunspell.exitCode() != 0) {
            state.SkipWithError("hunspell did not run");
            break;
        }
    }
}

BENCHMARK(FirstScreenUnderlined)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(WholePageUnderlined)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(TypeOneKeyAtEndOff)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(TypeOneKeyAtEndOn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(RightClickMenuWordList)->Unit(benchmark::kMillisecond);
BENCHMARK(RightClickMenuHunspell)->Unit(benchmark::kMillisecond);
BENCHMARK(PassWithHunspell)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(HunspellCommand)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

const bench::Bounds bounds{
    bench::timeAtMost("FirstScreenUnderlined", 50),
    bench::timeAtMost("WholePageUnderlined", 2000),
    bench::counterAtMost("WholePageUnderlined", "longest_slice_ms", 10),
    bench::timeAtMostTimes("TypeOneKeyAtEndOn", 1.2, "TypeOneKeyAtEndOff"),
    bench::timeAtMost("TypeOneKeyAtEndOn", 3),
    bench::timeAtMost("RightClickMenuWordList", 20),
    bench::timeAtMost("RightClickMenuHunspell", 50),
    bench::timeAtMostTimes("PassWithHunspell", 1.5, "HunspellCommand"),
};

} // namespace
