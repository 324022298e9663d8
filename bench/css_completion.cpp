// CSS completion offscreen, in a page that links 50 stylesheets of 100 kB each (every sheet's
// classes its own, about 4,000 a sheet): the list of the page's classes shown when the quote of
// a class="..." value is typed, the key and the list's showing together (at most 10 ms), once
// the sheets have been read, so each key looks at the sheets' states; and a property's list
// after its first letter in the same page's <style> (at most 10 ms).
#include "css/CssOptions.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Bounds.h"
#include "support/Controls.h"
#include "support/LargeDocument.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillet;
using Sci = QsciScintillaBase;

constexpr int kSheets = 50;
constexpr size_t kSheetSize = 100 * 1024;

std::string styleSheet(int sheet) {
    std::string css;
    for (int rule = 0; css.size() < kSheetSize; ++rule)
        css += ".sheet" + std::to_string(sheet) + "-rule" + std::to_string(rule) +
               " { color: #a00 }\n";
    return css;
}

class LinkingPage {
public:
    LinkingPage() {
        services_.directory.directory = home_.path().string();
        saveSwitch(services_.settings, kCssCompletion, true);
        std::string page = "<html><head>\n";
        for (int sheet = 0; sheet < kSheets; ++sheet) {
            const std::string name = "sheet" + std::to_string(sheet) + ".css";
            testing::writeFileBytes(home_.file(name), styleSheet(sheet));
            page += "<link rel=\"stylesheet\" href=\"" + name + "\">\n";
        }
        page += "<style>\np { }\n</style></head><body>\n<p ";
        const std::string path = home_.file("page.html");
        testing::writeFileBytes(path, page);
        frame_ = std::make_unique<frmMDI>(services_.platform());
        frame_->startUp({});
        frame_->LoadFileIntoDocument(path);
        window_ = frame_->activeDocument();
        testing::Text1(window_).setFocus();
        bench::settle();
    }

    frmNotePad& window() const { return *window_; }
    QWidget& editor() const { return testing::Text1(window_); }

    // Types the keys, then the letter; only the letter and the list it opens are timed.
    void typeAndTime(benchmark::State& state, const QString& before, char letter) {
        TextControl& text = window_->textControl();
        const long start = text.selStart();
        for (auto _ : state) {
            state.PauseTiming();
            for (const QChar c : before)
                bench::typeKey(editor(), c.toUpper().unicode(), Qt::NoModifier, c);
            bench::settle();
            state.ResumeTiming();
            bench::typeKey(editor(), QChar(letter).toUpper().unicode(), Qt::NoModifier,
                           QString(QLatin1Char(letter)));
            bench::settle();
            state.PauseTiming();
            if (!testing::Text1(window_).SendScintilla(Sci::SCI_AUTOCACTIVE)) {
                state.SkipWithError("no list opened");
                break;
            }
            testing::Text1(window_).SendScintilla(Sci::SCI_AUTOCCANCEL);
            text.setSelStart(start);
            text.setSelLength(text.textLength() - start);
            text.setSelText("");
            bench::settle();
            state.ResumeTiming();
        }
    }

private:
    testing::ScriptedPlatform services_;
    testing::TempDir home_;
    std::unique_ptr<frmMDI> frame_;
    frmNotePad* window_ = nullptr;
};

void ClassListWithLinkedSheets(benchmark::State& state) {
    LinkingPage page;
    TextControl& text = page.window().textControl();
    text.setSelStart(text.textLength());
    page.typeAndTime(state, QStringLiteral("class="), '"');
}

void PropertyListInStyle(benchmark::State& state) {
    LinkingPage page;
    TextControl& text = page.window().textControl();
    text.setSelStart(static_cast<long>(text.text().find("p { ") + 4));
    page.typeAndTime(state, QString(), 'c');
}

BENCHMARK(ClassListWithLinkedSheets)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(PropertyListInStyle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

const bench::Bounds bounds{
    bench::timeAtMost("ClassListWithLinkedSheets", 10),
    bench::timeAtMost("PropertyListInStyle", 10),
};

} // namespace
