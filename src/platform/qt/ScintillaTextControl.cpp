#include "platform/qt/ScintillaTextControl.h"

#include <Qsci/qscicommandset.h>

#include <QFont>
#include <QKeyEvent>

#include <algorithm>

namespace quillet {

ScintillaTextControl::ScintillaTextControl(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(true);
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_CRLF));
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    setWrapMode(WrapNone);
    connect(this, &QsciScintilla::textChanged, this, &ScintillaTextControl::modified);
    setFont(font_);
}

long ScintillaTextControl::clamp(long offset) const {
    return std::clamp(offset, 0L, textLength());
}

std::string ScintillaTextControl::text() const {
    return textRange(0, textLength());
}

void ScintillaTextControl::setText(std::string_view text) {
    // SCI_SETTEXT stops at a NUL byte; clearing and appending by length keeps every byte.
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(text.size()), text.data());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    selectBytes(0, 0);
}

long ScintillaTextControl::textLength() const {
    return SendScintilla(SCI_GETLENGTH);
}

std::string ScintillaTextControl::textRange(long start, long length) const {
    const long from = clamp(start);
    const long to = clamp(from + std::max(0L, length));
    if (to == from)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    return std::string(bytes, static_cast<size_t>(to - from));
}

long ScintillaTextControl::selStart() const {
    return SendScintilla(SCI_GETSELECTIONSTART);
}

void ScintillaTextControl::selectBytes(long anchor, long caret) {
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
}

void ScintillaTextControl::setSelStart(long offset) {
    const long at = clamp(offset);
    selectBytes(at, at);
}

long ScintillaTextControl::selLength() const {
    return SendScintilla(SCI_GETSELECTIONEND) - selStart();
}

void ScintillaTextControl::setSelLength(long length) {
    const long start = selStart();
    selectBytes(start, clamp(start + std::max(0L, length)));
}

std::string ScintillaTextControl::selText() const {
    return textRange(selStart(), selLength());
}

void ScintillaTextControl::setSelText(std::string_view text) {
    // The target replaces bytes exactly, NUL bytes included, without snapping to characters.
    const long start = selStart();
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(start), start + selLength());
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
    const long caret = start + static_cast<long>(text.size());
    selectBytes(caret, caret);
}

void ScintillaTextControl::setFont(const FontSpec& font) {
    font_ = font;
    QFont qfont(QString::fromStdString(font.name));
    if (font.name == "System")
        qfont = QFont(QStringLiteral("monospace"));
    qfont.setStyleHint(font.name == "System" ? QFont::TypeWriter : QFont::AnyStyle);
    qfont.setPointSizeF(font.size > 0 ? font.size : 8.5);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    QsciScintilla::setFont(qfont);
    SendScintilla(SCI_STYLESETFONT, static_cast<unsigned long>(STYLE_DEFAULT),
                  qfont.family().toUtf8().constData());
    SendScintilla(
        SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(STYLE_DEFAULT),
        static_cast<long>(qfont.pointSizeF() * static_cast<int>(SC_FONT_SIZE_MULTIPLIER)));
    SendScintilla(SCI_STYLESETBOLD, static_cast<unsigned long>(STYLE_DEFAULT), font.bold ? 1L : 0L);
    SendScintilla(SCI_STYLESETITALIC, static_cast<unsigned long>(STYLE_DEFAULT),
                  font.italic ? 1L : 0L);
    SendScintilla(SCI_STYLECLEARALL);
}

void ScintillaTextControl::repaint() {
    viewport()->update();
}

void ScintillaTextControl::releaseKeys(const QList<QKeySequence>& keys) {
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

void ScintillaTextControl::focusInEvent(QFocusEvent* event) {
    QsciScintilla::focusInEvent(event);
    emit gotFocus();
}

void ScintillaTextControl::mouseReleaseEvent(QMouseEvent* event) {
    QsciScintilla::mouseReleaseEvent(event);
    emit mouseReleased();
}

void ScintillaTextControl::keyPressEvent(QKeyEvent* event) {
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
    QsciScintilla::keyPressEvent(event);
}

} // namespace quillet
