#include "LargeDocument.h"

#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Controls.h"

#include <QApplication>
#include <QKeyEvent>

namespace quillet::bench {

std::string largeHtmlText(size_t size) {
    const std::string line =
        "<P>The quick brown fox jumps over the lazy dog, again and again.</P>\r\n";
    std::string text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    text.resize(size);
    return text;
}

void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void typeKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

LargeDocument::LargeDocument(size_t size, const std::string& fileName,
                             std::initializer_list<SettingSwitch> options) {
    services_.directory.directory = home_.path().string();
    for (const SettingSwitch& option : options)
        saveSwitch(services_.settings, option, true);
    const std::string path = home_.file(fileName);
    testing::writeFileBytes(path, largeHtmlText(size));
    frame_ = std::make_unique<frmMDI>(services_.platform());
    frame_->startUp("");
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
