#pragma once

#include "platform/TextControl.h"

#include <vector>

namespace quillet {

// A byte string with a selection: the edit control for logic tests and benchmarks.
class MemoryTextControl : public TextControl {
public:
    MemoryTextControl() = default;
    explicit MemoryTextControl(std::string text) : text_(std::move(text)) {}

    std::string text() const override { return text_; }
    void setText(std::string_view text) override;
    long textLength() const override { return static_cast<long>(text_.size()); }
    std::string textRange(long start, long length) const override;

    long selStart() const override { return start_; }
    void setSelStart(long offset) override;
    long selLength() const override { return length_; }
    void setSelLength(long length) override;
    std::string selText() const override;
    void setSelText(std::string_view text) override;

    bool canUndo() const override { return !undo_.empty(); }
    bool canRedo() const override { return !redo_.empty(); }
    void undo() override;
    void redo() override;
    void beginUndoAction() override;
    void endUndoAction() override;

    TextEncoding encoding() const override { return encoding_; }
    void setEncoding(TextEncoding encoding) override { encoding_ = encoding; }

    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& font) override { font_ = font; }
    void repaint() override { ++repaints_; }

    int repaintCount() const { return repaints_; }
    // Counts every change of the text, as an edit control's modification notice would.
    int modificationCount() const { return modifications_; }
    // Counts the steps an undo would take back: each change outside an undo action, and each
    // undo action that changed the text; setting the whole text leaves none, as in the edit
    // control.
    int undoStepCount() const { return static_cast<int>(undo_.size()); }

private:
    struct Snapshot {
        std::string text;
        long start;
        long length;
    };

    long clamp(long offset) const;
    // Keeps the text as it is before a change, once per step.
    void recordStep();
    void restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to);

    std::string text_;
    long start_ = 0;
    long length_ = 0;
    TextEncoding encoding_ = TextEncoding::Utf8;
    FontSpec font_{"MS Sans Serif", 8.5, true, false};
    int repaints_ = 0;
    int modifications_ = 0;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
    int openSteps_ = 0;
    bool stepRecorded_ = false;
};

} // namespace quillet
