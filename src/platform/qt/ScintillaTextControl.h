#pragma once

#include "platform/TextControl.h"

#include <Qsci/qsciscintilla.h>

#include <QKeySequence>
#include <QList>

namespace quillet {

// The edit control of a document window: QScintilla driven by raw Scintilla messages, which take
// and give bytes, so text and positions are exactly the document's bytes.
class ScintillaTextControl : public QsciScintilla, public TextControl {
    Q_OBJECT
public:
    explicit ScintillaTextControl(QWidget* parent = nullptr);

    std::string text() const override;
    void setText(std::string_view text) override;
    long textLength() const override;
    std::string textRange(long start, long length) const override;

    long selStart() const override;
    void setSelStart(long offset) override;
    long selLength() const override;
    void setSelLength(long length) override;
    std::string selText() const override;
    void setSelText(std::string_view text) override;

    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& font) override;
    void repaint() override;

    // Leaves these keys to the window's menu shortcuts instead of the control's own commands.
    void releaseKeys(const QList<QKeySequence>& keys);

signals:
    void gotFocus();
    void mouseReleased();
    // Every change of the text, whether typed or made by a command.
    void modified();
    // A key pressed with Ctrl that produced a control character (Ctrl+B gives 2); consumed.
    void controlCharacter(int code);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    long clamp(long offset) const;
    void selectBytes(long anchor, long caret);

    FontSpec font_{"MS Sans Serif", 8.5, true, false};
};

} // namespace quillet
