#pragma once

#include "platform/qt/FastScintilla.h"

#include <QKeySequence>
#include <QList>

#include <functional>
#include <vector>

class QMenu;
class QAction;
class QsciCommand;

namespace quillet {

// The widget of the edit control Text1: a QScintilla editor that shows the document's bytes as
// UTF-8 or, in its 8-bit mode, Windows-1252, ends new lines with CR LF until its text takes
// another kind, and has neither margins nor line wrapping.
class ScintillaEditor : public FastScintilla {
    Q_OBJECT
public:
    explicit ScintillaEditor(QWidget* parent = nullptr);
    ~ScintillaEditor() override;

    // Leaves these keys to the window's menu shortcuts instead of the editor's own commands; the
    // editor's keys that an earlier call released and these do not name are its own again.
    void releaseKeys(const QList<QKeySequence>& keys);

    // Asked with typed text that the 8-bit set cannot hold: true when the handler took care of
    // it; without one, or when it did not, the editor beeps and the text stays out.
    void setUnholdableTextHandler(std::function<bool(const QString&)> handler) {
        unholdableText_ = std::move(handler);
    }
    // Puts entries of a feature's own at the top of the context menu, above the editor's own
    // items: called as the menu opens with the menu, the item to insert before, and the byte
    // position the menu is for (under the mouse, or the caret's when opened from the keyboard).
    using ContextMenuEntries = std::function<void(QMenu& menu, QAction* before, long position)>;
    void addContextMenuEntries(ContextMenuEntries entries);
    // Asked first with the byte position of a Ctrl+click: true when a feature took the click
    // for itself, so that no caret is added there.
    using ControlClickHandler = std::function<bool(long position)>;
    void addControlClickHandler(ControlClickHandler handler);
    // The context menu for that position: the features' entries, then the editor's own items.
    QMenu* buildContextMenu(long position);
    // Where a menu opened from the keyboard stands: on screen just below the caret, kept within
    // the view when the caret is scrolled out of it.
    QPoint belowCaret() const;

signals:
    void gotFocus();
    // A key pressed with Ctrl that produced a control character (Ctrl+B gives 2); consumed.
    void controlCharacter(int code);
    // A key press is about to be handled, and has been: all it did to the text lies between.
    void keyArriving(QKeyEvent* event);
    void keyHandled();
    // The wheel turned with Ctrl held, up (in) or down; the editor does not zoom itself.
    void zoomWheel(bool in);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void handleKey(QKeyEvent* event);
    // Scintilla makes the replacement of a selection by the first key typed over it one undo
    // step and the keys typed after it another: the run of typing that begins over a selection
    // is kept in one undo group, which anything but the next typed key closes.
    void beginTypingOver();
    void endTypingOver();
    // Inserts typed text that has a character past ASCII into 8-bit text; false for plain ASCII.
    bool typeEightBitText(const QString& text);

    // The keys of the editor's own commands as it was made.
    struct OwnKeys {
        QsciCommand* command;
        int key;
        int alternateKey;
    };
    std::vector<OwnKeys> ownKeys_;
    std::function<bool(const QString&)> unholdableText_;
    std::vector<ContextMenuEntries> contextMenuEntries_;
    std::vector<ControlClickHandler> controlClickHandlers_;
    bool typingOver_ = false;
};

} // namespace quillet
