#pragma once

#include "platform/TextEncoding.h"
#include "platform/qt/FastScintilla.h"

#include <Qsci/qsciscintillabase.h>

#include <QObject>
#include <QPoint>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QColor;
class QKeyEvent;
class QMenu;
class QWidget;

namespace quillet {

class ScintillaEditor;

// The edit control of one document window as features use it: Scintilla's messages, the
// indicator, margin and marker numbers, handed out so that no two features paint over each
// other's marks, the editor's notifications, and its context menu.
class EditorSurface : public QObject {
    Q_OBJECT
public:
    explicit EditorSurface(ScintillaEditor& editor);

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    long send(unsigned int message, unsigned long wParam, const char* lParam) const;
    long send(unsigned int message, const char* wParam, const char* lParam) const;
    // The bytes [start, end) of the text, valid until the text changes.
    std::string_view bytes(long start, long end) const;
    // A colour as Scintilla's messages take it.
    static long colour(const QColor& colour);
    // How the bytes stand for characters.
    TextEncoding encoding() const;

    // A number of the kind that no one else of this editor holds, for as long as the editor
    // lives; -1 once every one is taken, for which Scintilla ignores every message. A margin
    // comes hidden and shows no markers until told otherwise.
    int takeIndicator();
    int takeMargin();
    int takeMarker();
    // The editor's several selections: how many there are; every one replaced by its piece, in
    // the text's order, as one undo step (one piece: the same at each); the next match of the
    // main one added.
    long selectionCount() const;
    void replaceEverySelection(const std::vector<std::string>& pieces);
    void selectNextOccurrence();

    // Shows the fold tree in the margin, or hides it and unfolds every line.
    void showFolds(int margin, bool shown);
    // The editor's list of words for the typedLength bytes before the caret, matched whatever the
    // letter case: sorted by the editor, or shown in the order given.
    void showWordList(long typedLength, const std::vector<std::string>& words, bool keepOrder);

    // Entries of a feature's own at the top of the context menu, above the editor's items:
    // called as the menu opens with the menu, the item to insert before, and the byte position
    // the menu is for.
    using ContextMenuEntries = std::function<void(QMenu& menu, QAction* before, long position)>;
    void addContextMenuEntries(ContextMenuEntries entries);
    // Asked first with the byte position of a Ctrl+click: true takes the click, and no caret is
    // added there.
    void addControlClickHandler(std::function<bool(long position)> handler);
    // Asked with typed text that the 8-bit set cannot hold: true when the handler took care of it;
    // otherwise the editor beeps and the text stays out.
    void setUnholdableTextHandler(std::function<bool(const QString&)> handler);
    // On screen just below the caret, kept within the view: where a menu opened from the keyboard
    // stands.
    QPoint belowCaret() const;
    // The editor's widget, and the part of it that shows the text, for placing popups and tips.
    QWidget& widget();
    QWidget& viewport();

signals:
    // Every change of the text, typed or made by a command, as it begins.
    void textChanging(const quillet::TextChange& change);
    // A character was typed into the text.
    void charAdded(int character);
    // The text, the selection or the scroll position changed: updated holds Scintilla's flags.
    void updated(int updated);
    // A key press is about to be handled, and has been: all it did to the text lies between.
    void keyArriving(QKeyEvent* event);
    void keyHandled();
    // The mouse has rested on a place of the text, and moved on.
    void dwellStarted(int position, int x, int y);
    void dwellEnded(int position, int x, int y);
    void marginClicked(int position, int modifiers, int margin);
    void indicatorClicked(int position, int modifiers);

private:
    ScintillaEditor& editor_;
    int nextIndicator_;
    int nextMargin_ = 0;
    int nextMarker_ = 0;
};

} // namespace quillet
