/*
 * Builds a large page of repeated HTML, opens it in a real frame and drives the editor with
 * synthetic keys, so that benchmarks can time single steps. Work left in the event queue runs only
 * when settle or waitFor turns the loop, both on the calling thread. The LargeDocument constructor
 * ends settled, with the editor focused and ready for typeLetter.
 */
#include "LargeDocument.h"

#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <ctime>

namespace quillet::bench {

std::string largeHtmlText(size_t size) {
    const std::string line =
        "<P>The quick brown fox jumps over the lazy dog, again and again.</P>\r\n";
    std::string text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    // Cuts the last line to the exact size: at 70 bytes a line, 3,000,000 bytes hold 42,857 lines
    // and then "<P>The qui", so the page can end inside a word.
    text.resize(size);
    return text;
}

void settle() {
    QApplication::processEvents();
    // processEvents leaves deleteLater objects alone when called outside a running loop, so they
    // are destroyed here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void typeKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

void typeLetter(QWidget& editor, int index) {
    // Wraps after z: index 27 gives 1, the letter b. The index must not be negative.
    const int letter = index % 26;
    typeKey(editor, Qt::Key_A + letter, Qt::NoModifier, QString(QChar('a' + letter)));
    settle();
}

namespace {

double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

// Spins without a time limit until done holds. The maxima are only ever raised, so they carry over
// between calls and the caller must initialise them; if done holds at once they stay untouched.
void waitFor(const std::function<bool()>& done, double* longestMs, double* longestCpuMs) {
    QElapsedTimer turn;
    while (!done()) {
        turn.start();
        const double cpuBefore = threadCpuMs();
        QApplication::processEvents();
        if (longestMs)
            *longestMs = std::max(*longestMs, static_cast<double>(turn.nsecsElapsed()) / 1e6);
        if (longestCpuMs)
            *longestCpuMs = std::max(*longestCpuMs, threadCpuMs() - cpuBefore);
    }
}

LargeDocument::LargeDocument(size_t size, const std::string& fileName,
                             std::initializer_list<SettingSwitch> options) {
    services_.directory.directory = home_.path().string();
    // Saved before the frame is built, so the options are already in place at start-up.
    for (const SettingSwitch& option : options)
        saveSwitch(services_.settings, option, true);
    const std::string path = home_.file(fileName);
    testing::writeFileBytes(path, largeHtmlText(size));
    frame_ = std::make_unique<frmMDI>(services_.platform());
    frame_->startUp({});
    frame_->LoadFileIntoDocument(path);
    window_ = frame_->activeDocument();
    editor().setFocus();
    settle();
}

LargeDocument::~LargeDocument() = default;

QWidget& LargeDocument::editor() const {
    return testing::Text1(window_);
}

} // namespace quillet::bench
