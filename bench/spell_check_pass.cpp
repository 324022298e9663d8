// A check pass over a 3,000,000-byte document whose words are all in the shipped word list: at
// most 100 ms. PassOverKnownWords runs it in the real Spell Checker, from Start to "Done
// Searching"; longest_step_ms is the longest time the program went without answering events
// meanwhile (the Start click, or one turn of the event loop with its pass step and repainting).
// The two below run the pass's steps alone, over each edit control, without the event loop.
#include "platform/TextEncoding.h"
#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/ScintillaTextControl.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "spell/LoadDictionary.h"
#include "spell/SpellCheckPass.h"
#include "spell/forms/SpellCheck.h"
#include "spell/forms/SpellService.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/LargeDocument.h"
#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <random>
#include <sstream>

namespace {

using namespace quillet;

// Words of the word list in small letters, with marks, spaces and line breaks between them: a
// UTF-8 document, as the list's Windows-1252 words are written in one.
std::string knownWordsDocument(const std::string& wordList, size_t bytes) {
    std::vector<std::string> words;
    std::istringstream lines(wordList);
    for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of("\r") + 1);
        words.push_back(
            *convertText(lowerCased(line), TextEncoding::Windows1252, TextEncoding::Utf8));
    }
    std::mt19937 random(7);
    std::string document;
    int onLine = 0;
    while (document.size() < bytes) {
        document += words[random() % words.size()];
        const unsigned pick = random() % 20;
        if (++onLine == 12) {
            document += pick < 10 ? ".\r\n" : "\r\n";
            onLine = 0;
        } else {
            document += pick == 0 ? ", " : pick == 1 ? ". " : " ";
        }
    }
    // Cut after the last whole word and fill up with spaces, which the pass passes over.
    document.resize(bytes - 2);
    document.erase(document.find_last_of(" \n") + 1);
    document.resize(bytes - 2, ' ');
    return document + "\r\n";
}

void PassOverKnownWords(benchmark::State& state) {
    testing::TempDir home;
    const std::string wordList =
        testing::readFileBytes(std::string(QUILLET_DATA_DIR) + "/ql_spell.dat");
    testing::writeFileBytes(home.file("ql_spell.dat"), wordList);
    testing::ScriptedPlatform services;
    services.directory.directory = home.path().string();
    frmMDI frame(services.platform());
    frame.startUp({});
    SpellCheck& checker = testing::child<SpellCheck>(&frame, "SpellCheck");
    QPushButton& start = testing::child<QPushButton>(&checker, "cmdStart");
    const QLabel& status = testing::child<QLabel>(&checker, "Label1");
    bench::waitFor([&] { return checker.spelling().loaded(); });
    TextControl& text = *frame.activeTextControl();
    text.setEncoding(TextEncoding::Utf8);
    text.setText(knownWordsDocument(wordList, 3000000));

    double longestMs = 0;
    for (auto _ : state) {
        QElapsedTimer click;
        click.start();
        start.click();
        longestMs = std::max(longestMs, click.nsecsElapsed() / 1e6);
        bench::waitFor([&] { return status.text() != "Searching Document"; }, &longestMs);
        if (status.text() != "Done Searching")
            state.SkipWithError("the pass stopped at a word");
    }
    state.counters["document_bytes"] = static_cast<double>(text.textLength());
    state.counters["longest_step_ms"] = longestMs;
}
BENCHMARK(PassOverKnownWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void passStepsOverKnownWords(benchmark::State& state, TextControl& text) {
    const std::string path = std::string(QUILLET_DATA_DIR) + "/ql_spell.dat";
    Dictionary dictionary;
    LoadDictionary load(dictionary, path);
    while (!load.step()) {
    }
    text.setEncoding(TextEncoding::Utf8);
    text.setText(knownWordsDocument(testing::readFileBytes(path), 3000000));
    testing::TempDir home;
    SpellCheckPass pass(dictionary, home.file("ql_spell.dat"), [&text] { return &text; });
    for (auto _ : state) {
        pass.start();
        while (pass.step() == SpellCheckPass::State::Searching) {
        }
        if (pass.state() != SpellCheckPass::State::Done)
            state.SkipWithError("the pass stopped at a word");
    }
}

void PassStepsOverMemoryTextControl(benchmark::State& state) {
    MemoryTextControl text;
    passStepsOverKnownWords(state, text);
}

void PassStepsOverScintillaTextControl(benchmark::State& state) {
    ScintillaEditor editor;
    ScintillaTextControl text(editor);
    passStepsOverKnownWords(state, text);
}

BENCHMARK(PassStepsOverMemoryTextControl)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(PassStepsOverScintillaTextControl)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

const bench::Bounds bounds{
    bench::timeAtMost("PassOverKnownWords", 1000),
    bench::counterAtMost("PassOverKnownWords", "longest_step_ms", 50),
    bench::timeAtMost("PassStepsOverMemoryTextControl", 100),
    bench::timeAtMost("PassStepsOverScintillaTextControl", 100),
};

} // namespace
