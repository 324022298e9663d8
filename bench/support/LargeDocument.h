#pragma once

#include "platform/SettingSwitch.h"
#include "support/ScriptedPlatform.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace quillet {
class frmMDI;
class frmNotePad;
} // namespace quillet

namespace quillet::bench {

// Lines of HTML prose cut to exactly that many bytes.
std::string largeHtmlText(size_t size);

// Runs what the event loop has queued, paints included, and deletes what is due.
void settle();

// Presses and releases a key in the widget, through the widget's own key handling.
void typeKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {});

// Types one small letter, the index-th of the alphabet over and over, and lets it take effect.
void typeLetter(QWidget& editor, int index);

// Runs the event loop until done, keeping the longest turn by the clock and, when asked, by the
// processor time of this thread, which leaves out the time the system gave to other programs.
void waitFor(const std::function<bool()>& done, double* longestMs = nullptr,
             double* longestCpuMs = nullptr);

// A frame showing one document window opened from a file of that many bytes of HTML, named so:
// a name ending in .html gets the markup coloured, one ending in .txt plain text.
class LargeDocument {
public:
    // The options are turned on in the settings before the frame starts.
    LargeDocument(size_t size, const std::string& fileName,
                  std::initializer_list<SettingSwitch> options = {});
    ~LargeDocument();

    frmNotePad& window() const { return *window_; }
    frmMDI& frame() const { return *frame_; }
    // The edit control as the widget that takes the keys.
    QWidget& editor() const;

private:
    testing::ScriptedPlatform services_;
    testing::TempDir home_;
    std::unique_ptr<frmMDI> frame_;
    frmNotePad* window_ = nullptr;
};

} // namespace quillet::bench
