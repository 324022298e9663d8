#include "platform/qt/ScintillaEditor.h"

#include <Qsci/qscicommandset.h>

#include <QKeyEvent>

namespace quillet {

ScintillaEditor::ScintillaEditor(QWidget* parent) : FastScintilla(parent) {
    setUtf8(true);
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_CRLF));
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    setWrapMode(WrapNone);
}

void ScintillaEditor::releaseKeys(const QList<QKeySequence>& keys) {
    QsciCommandSet* commands = standardCommands();
    for (const QKeySequence& sequence : keys) {
        if (sequence.isEmpty())
            continue;
        const int key = sequence[0].toCombined();
        while (QsciCommand* command = commands->boundTo(key)) {
            if (command->key() == key)
                command->setKey(0);
            else
                command->setAlternateKey(0);
        }
    }
}

void ScintillaEditor::focusInEvent(QFocusEvent* event) {
    FastScintilla::focusInEvent(event);
    emit gotFocus();
}

void ScintillaEditor::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z &&
        !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
        const int code = event->key() - Qt::Key_A + 1;
        if (!standardCommands()->boundTo(event->keyCombination().toCombined())) {
            emit controlCharacter(code);
            event->accept();
            return;
        }
    }
    FastScintilla::keyPressEvent(event);
}

} // namespace quillet
