/*
 * Takes the widget's key, mouse, wheel and focus events, answers some itself and passes the rest
 * to the base class. A key press first opens or closes the undo group of a typing run, then goes
 * through Escape, Ctrl+letter and 8-bit input before the base class sees it. While that group is
 * open, an application-wide event filter watches for clicks and keys elsewhere that must close it.
 * Callbacks registered by features are run in the order they were added, both for the context menu
 * and for Ctrl+click.
 */
#include "platform/qt/ScintillaEditor.h"

#include "platform/TextEncoding.h"
#include "platform/qt/SeveralCarets.h"

#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace quillet {

ScintillaEditor::ScintillaEditor(QWidget* parent) : FastScintilla(parent) {
    setUtf8(true);
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_CRLF));
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    setWrapMode(WrapNone);
    // Taken before any key is released, so releaseKeys can return to this state however often it
    // is called.
    for (QsciCommand* command : standardCommands()->commands())
        ownKeys_.push_back({command, command->key(), command->alternateKey()});
    allowSeveralCarets(*this);
}

ScintillaEditor::~ScintillaEditor() {
    endTypingOver();
}

void ScintillaEditor::releaseKeys(const QList<QKeySequence>& keys) {
    // Starting from the original keys makes each list replace the last one: after a call with
    // Ctrl+D and another with Ctrl+L, Ctrl+D is the editor's again.
    for (const OwnKeys& own : ownKeys_) {
        own.command->setKey(own.key);
        own.command->setAlternateKey(own.alternateKey);
    }
    QsciCommandSet* commands = standardCommands();
    for (const QKeySequence& sequence : keys) {
        if (sequence.isEmpty())
            continue;
        // Only the first chord counts: for Ctrl+K, Ctrl+C it is Ctrl+K that is freed.
        const int key = sequence[0].toCombined();
        // Several commands may share a key, or one may hold it as both key and alternate; each
        // pass clears one binding, until none is found.
        while (QsciCommand* command = commands->boundTo(key)) {
            if (command->key() == key)
                command->setKey(0);
            else
                command->setAlternateKey(0);
        }
    }
}

void ScintillaEditor::addContextMenuEntries(ContextMenuEntries entries) {
    contextMenuEntries_.push_back(std::move(entries));
}

void ScintillaEditor::addControlClickHandler(ControlClickHandler handler) {
    controlClickHandlers_.push_back(std::move(handler));
}

QMenu* ScintillaEditor::buildContextMenu(long position) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        menu = new QMenu(this);
    // Stays the fixed point for insertion, so a later feature's entries land below an earlier
    // one's. It is null when the editor has no items of its own.
    QAction* own = menu->actions().isEmpty() ? nullptr : menu->actions().front();
    for (const ContextMenuEntries& entries : contextMenuEntries_)
        entries(*menu, own, position);
    // The first item has changed only if a feature put something above it; otherwise no separator
    // is left at the top.
    if (own && menu->actions().front() != own)
        menu->insertSeparator(own);
    return menu;
}

QPoint ScintillaEditor::belowCaret() const {
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const QPoint under(
        static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, caret)),
        static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, caret) +
                         SendScintilla(SCI_TEXTHEIGHT, static_cast<unsigned long>(line))));
    // QRect's right and bottom are the last pixels inside: in a view 300 high, a caret at 500 puts
    // the menu at 299.
    const QRect view = viewport()->rect();
    return viewport()->mapToGlobal(QPoint(std::clamp(under.x(), view.left(), view.right()),
                                          std::clamp(under.y(), view.top(), view.bottom())));
}

void ScintillaEditor::contextMenuEvent(QContextMenuEvent* event) {
    if (isListActive() || isCallTipActive()) {
        FastScintilla::contextMenuEvent(event);
        return;
    }
    const long position =
        event->reason() == QContextMenuEvent::Mouse
            ? SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(event->pos().x()),
                            static_cast<long>(event->pos().y()))
            : SendScintilla(SCI_GETCURRENTPOS);
    QMenu* menu = buildContextMenu(position);
    // popup returns at once, so the menu must delete itself; otherwise each one opened would stay
    // on as a child of the editor.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void ScintillaEditor::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // A purely sideways turn has a delta of 0, which would otherwise be taken as zooming out.
    if (!(event->modifiers() & Qt::ControlModifier) || delta == 0) {
        FastScintilla::wheelEvent(event);
        return;
    }
    emit zoomWheel(delta > 0);
    event->accept();
}

namespace {

// A key that puts its text in as it is typed: printable characters, with no Ctrl, Alt or Meta.
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    // Arrows give no text, and Enter, Tab and Backspace give control characters, so none of these
    // counts as typing.
    return !text.isEmpty() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

void ScintillaEditor::beginTypingOver() {
    // The first key leaves the selection empty, so later keys stop here with the group still open;
    // a second begin would need a second end.
    if (typingOver_ || SendScintilla(SCI_GETSELECTIONEMPTY) != 0)
        return;
    SendScintilla(SCI_BEGINUNDOACTION);
    typingOver_ = true;
    // A click on a toolbar button or a menu takes no focus from the text, yet ends the run.
    qApp->installEventFilter(this);
}

void ScintillaEditor::endTypingOver() {
    // Many handlers call this with no run open; the flag keeps each end matched to one begin.
    if (!typingOver_)
        return;
    typingOver_ = false;
    qApp->removeEventFilter(this);
    SendScintilla(SCI_ENDUNDOACTION);
}

// Shortcut keys reach the menus without a key press for the text: they end the run first.
bool ScintillaEditor::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && !typesText(*static_cast<QKeyEvent*>(event)))
        endTypingOver();
    return FastScintilla::event(event);
}

bool ScintillaEditor::eventFilter(QObject* watched, QEvent* event) {
    // A key press reaches the window object before the widget, so without the isWidgetType test
    // every key typed here would end its own run.
    if (event->type() == QEvent::MouseButtonPress ||
        (event->type() == QEvent::KeyPress && watched->isWidgetType() && watched != this))
        endTypingOver();
    return FastScintilla::eventFilter(watched, event);
}

void ScintillaEditor::focusInEvent(QFocusEvent* event) {
    FastScintilla::focusInEvent(event);
    emit gotFocus();
}

void ScintillaEditor::focusOutEvent(QFocusEvent* event) {
    endTypingOver();
    FastScintilla::focusOutEvent(event);
}

// QScintilla takes Ctrl for the column selection on X11, where window managers keep Alt+drag;
// here Ctrl+click adds a caret and Alt+drag selects a column, as in the other desktop editors.
void ScintillaEditor::mousePressEvent(QMouseEvent* event) {
    endTypingOver();
    const bool left = event->button() == Qt::LeftButton;
    if (left && event->modifiers() == Qt::ControlModifier) {
        setFocus();
        const QPoint at = event->position().toPoint();
        const long position = SendScintilla(
            SCI_POSITIONFROMPOINT, static_cast<unsigned long>(at.x()), static_cast<long>(at.y()));
        event->accept();
        // The first handler to return true ends the click; those after it are not asked.
        for (const ControlClickHandler& handler : controlClickHandlers_)
            if (handler(position))
                return;
        addCaret(*this, position);
        return;
    }
    if (left && event->modifiers() == Qt::AltModifier) {
        QMouseEvent asColumn(event->type(), event->position(), event->scenePosition(),
                             event->globalPosition(), event->button(), event->buttons(),
                             Qt::ControlModifier);
        // With several selections allowed, Scintilla takes Ctrl as adding one.
        SendScintilla(SCI_SETMULTIPLESELECTION, 0UL);
        FastScintilla::mousePressEvent(&asColumn);
        SendScintilla(SCI_SETMULTIPLESELECTION, 1UL);
        event->accept();
        return;
    }
    FastScintilla::mousePressEvent(event);
}

void ScintillaEditor::inputMethodEvent(QInputMethodEvent* event) {
    // Composed text arrives here without a typed key press, so it is kept out of the run's undo
    // group.
    endTypingOver();
    FastScintilla::inputMethodEvent(event);
}

void ScintillaEditor::keyPressEvent(QKeyEvent* event) {
    if (typesText(*event))
        beginTypingOver();
    else
        endTypingOver();
    // The undo group is already open by now, so changes made by listeners to this signal undo
    // together with the typing.
    emit keyArriving(event);
    handleKey(event);
    emit keyHandled();
}

void ScintillaEditor::handleKey(QKeyEvent* event) {
    // The editor's own Escape leaves a column selection as it is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        selectionCount(*this) > 1 && !isListActive() && !isCallTipActive()) {
        keepMainSelection(*this);
        event->accept();
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z &&
        !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
        // Ctrl+A gives 1 and Ctrl+Z 26; Shift makes no difference to the code.
        const int code = event->key() - Qt::Key_A + 1;
        // Shift does count in this lookup. A key freed by releaseKeys is unbound here, while a
        // bound one goes on to the base class.
        if (!standardCommands()->boundTo(event->keyCombination().toCombined())) {
            emit controlCharacter(code);
            event->accept();
            return;
        }
    }
    if (!isUtf8() && typeEightBitText(event->text())) {
        event->accept();
        return;
    }
    FastScintilla::keyPressEvent(event);
}

// The editor's own 8-bit input takes characters as Latin-1 and writes "?" for any other; typed
// text goes in as Windows-1252 instead, and a character that set cannot hold is refused aloud.
bool ScintillaEditor::typeEightBitText(const QString& text) {
    // Also true for empty text, so arrows and other keys without text go on to the base class.
    const bool plain =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (plain)
        return false;
    // The euro sign, U+20AC, becomes the single byte 0x80, which Latin-1 input could not give.
    const auto bytes = encodeText(text.toStdU16String(), TextEncoding::Windows1252);
    if (bytes && selectionCount(*this) > 1)
        replaceEverySelection(*this, {*bytes});
    else if (bytes)
        SendScintilla(SCI_REPLACESEL, bytes->c_str());
    else if (!unholdableText_ || !unholdableText_(text))
        QApplication::beep();
    // True even for refused text, or the base class would go on to insert its "?".
    return true;
}

} // namespace quillet
