#pragma once

#include "platform/qt/FastScintilla.h"

#include <QKeySequence>
#include <QList>

namespace quillet {

// The widget of the edit control Text1: a QScintilla editor that shows the document's bytes as
// UTF-8 or, in its 8-bit mode, Windows-1252, ends lines with CR LF, and has neither margins nor
// line wrapping.
class ScintillaEditor : public FastScintilla {
    Q_OBJECT
public:
    explicit ScintillaEditor(QWidget* parent = nullptr);

    // Leaves these keys to the window's menu shortcuts instead of the editor's own commands.
    void releaseKeys(const QList<QKeySequence>& keys);

signals:
    void gotFocus();
    // A key pressed with Ctrl that produced a control character (Ctrl+B gives 2); consumed.
    void controlCharacter(int code);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Inserts typed text that has a character past ASCII into 8-bit text; false for plain ASCII.
    bool typeEightBitText(const QString& text);
};

} // namespace quillet
