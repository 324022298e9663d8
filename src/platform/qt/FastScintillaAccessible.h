/*
 * Declares the object through which Qt's accessibility layer reaches a FastScintilla, and the
 * factory that creates it. Qt asks interface_cast for the text and the editable text interface,
 * then calls their methods on the same object. Offsets in the public methods count characters,
 * while the private helpers work in Scintilla's byte positions, so each value has to be converted
 * exactly once on its way in or out.
 */
#pragma once

#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

namespace quillet {

class FastScintilla;

// What assistive technologies read and edit in a FastScintilla: its text, caret and selection,
// in character offsets that cost a line's work, not the document's.
class FastScintillaAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    // The editor is not owned; it is the widget this object speaks for.
    explicit FastScintillaAccessible(FastScintilla* editor);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    // This and the two methods below set both offsets to -1 and return an empty text when there is
    // nothing to report.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    // A stretch of text in byte positions, from start up to but not including end.
    struct Span {
        long start;
        long end;
    };

    FastScintilla* editor() const;
    // Empty when no such span exists at the position or the type is not supported. The position
    // must lie within the text.
    std::optional<Span> boundaries(long position, QAccessible::TextBoundaryType type) const;
    // Returns the span's text and writes its ends as character offsets; without a span it writes
    // nothing.
    QString spanText(const std::optional<Span>& span, int* startOffset, int* endOffset) const;
};

// The factory Qt asks for the accessible of an object: a FastScintilla gets its own.
QAccessibleInterface* accessibleForFastScintilla(const QString& className, QObject* object);

} // namespace quillet
