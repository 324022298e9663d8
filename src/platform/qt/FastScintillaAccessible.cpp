/*
 * Answers an assistive technology's questions about a FastScintilla, and carries out its edits, by
 * turning character offsets into byte positions, sending Scintilla messages and turning the
 * results back into offsets. Nothing is stored here: text, caret and selection are read from the
 * editor on each call. Questions about a character, word or line pass through askedPosition, which
 * checks the offset, then boundaries, which finds the span in bytes, then spanText, which reports
 * it. All edits end in replaceText.
 */
#include "platform/qt/FastScintillaAccessible.h"

#include "platform/qt/FastScintilla.h"
#include "platform/qt/QtText.h"

#include <QColor>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

// Scintilla keeps red in the lowest byte, so the value 0x000080 gives "#800000".
QString colourText(long colour) {
    return QColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
                  static_cast<int>((colour >> 16) & 0xff))
        .name();
}

} // namespace

// The role stays EditableText even for a read-only editor; state() tells the two apart.
FastScintillaAccessible::FastScintillaAccessible(FastScintilla* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

FastScintilla* FastScintillaAccessible::editor() const {
    // The cast holds because the constructor takes nothing but a FastScintilla.
    return static_cast<FastScintilla*>(widget());
}

QAccessible::State FastScintillaAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    if (editor()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

// The casts matter: each interface is a separate base class, whose address within this object
// differs from that of the object itself, and the caller gets only a void pointer.
void* FastScintillaAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void FastScintillaAccessible::selection(int selectionIndex, int* startOffset,
                                        int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Only the main selection is offered, as index 0. For another index, or with nothing selected,
    // both offsets stay 0.
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = editor()->characterOffset(editor()->SendScintilla(Sci::SCI_GETSELECTIONSTART));
    *endOffset = editor()->characterOffset(editor()->SendScintilla(Sci::SCI_GETSELECTIONEND));
}

int FastScintillaAccessible::selectionCount() const {
    return editor()->SendScintilla(Sci::SCI_GETSELECTIONSTART) !=
                   editor()->SendScintilla(Sci::SCI_GETSELECTIONEND)
               ? 1
               : 0;
}

void FastScintillaAccessible::addSelection(int startOffset, int endOffset) {
    // With a single selection on offer, adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void FastScintillaAccessible::removeSelection(int selectionIndex) {
    // Collapses the selection at the caret, which stays where it is and is not scrolled into view.
    if (selectionIndex == 0)
        editor()->SendScintilla(
            Sci::SCI_SETEMPTYSELECTION,
            static_cast<unsigned long>(editor()->SendScintilla(Sci::SCI_GETCURRENTPOS)));
}

void FastScintillaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    // The start becomes the anchor and the end the caret, which Scintilla scrolls into view.
    // characterPosition clamps both, so a negative offset arrives as 0 and not as a negative
    // position, which SCI_SETSEL would take as a special request.
    editor()->SendScintilla(Sci::SCI_SETSEL,
                            static_cast<unsigned long>(editor()->characterPosition(startOffset)),
                            editor()->characterPosition(endOffset));
}

int FastScintillaAccessible::cursorPosition() const {
    return editor()->characterOffset(editor()->SendScintilla(Sci::SCI_GETCURRENTPOS));
}

void FastScintillaAccessible::setCursorPosition(int position) {
    editor()->SendScintilla(Sci::SCI_GOTOPOS,
                            static_cast<unsigned long>(editor()->characterPosition(position)));
}

QString FastScintillaAccessible::text(int startOffset, int endOffset) const {
    return editor()->textBetween(editor()->characterPosition(startOffset),
                                 editor()->characterPosition(endOffset));
}

int FastScintillaAccessible::characterCount() const {
    return editor()->characterCount();
}

// The span of the given kind around a byte position, as QAccessibleTextInterface means it: a
// position between words belongs to the word before it.
std::optional<FastScintillaAccessible::Span>
FastScintillaAccessible::boundaries(long position, QAccessible::TextBoundaryType type) const {
    const FastScintilla& e = *editor();
    const auto at = static_cast<unsigned long>(position);
    switch (type) {
    case QAccessible::CharBoundary:
        // At the end of the text no character follows, so the span is empty.
        return Span{position, e.SendScintilla(Sci::SCI_POSITIONAFTER, at)};
    case QAccessible::WordBoundary: {
        // The 1 asks for word characters only. In "ab cd", position 2 just after "ab" finds start
        // 0 and end 2, so the end of a word still counts as that word.
        Span word{e.SendScintilla(Sci::SCI_WORDSTARTPOSITION, at, 1L),
                  e.SendScintilla(Sci::SCI_WORDENDPOSITION, at, 1L)};
        if (word.start != word.end)
            return word;
        // Between words, the 0 steps back over the run of like characters before the position, and
        // the word that ends there is taken. In "ab  cd" with two spaces, position 3 gives end 2
        // and then start 0. If the run reaches the start of the text, no word comes before it.
        word.end = e.SendScintilla(Sci::SCI_WORDSTARTPOSITION, at, 0L);
        if (word.end == 0)
            return std::nullopt;
        word.start =
            e.SendScintilla(Sci::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(word.end), 1L);
        return word;
    }
    case QAccessible::LineBoundary: {
        const long line = e.SendScintilla(Sci::SCI_LINEFROMPOSITION, at);
        const Span span{
            e.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)),
            e.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))};
        if (span.start == span.end)
            return std::nullopt;
        return span;
    }
    case QAccessible::NoBoundary:
        return Span{0, e.SendScintilla(Sci::SCI_GETLENGTH)};
    // Sentences and paragraphs are not worked out; the caller gets an empty text.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
        break;
    }
    return std::nullopt;
}

QString FastScintillaAccessible::spanText(const std::optional<Span>& span, int* startOffset,
                                          int* endOffset) const {
    // The offsets are left untouched when there is no span, so callers set them to -1 beforehand.
    if (!span)
        return {};
    *startOffset = editor()->characterOffset(span->start);
    *endOffset = editor()->characterOffset(span->end);
    return editor()->textBetween(span->start, span->end);
}

namespace {

// The byte position of an offset a client asks about (-1 is the end), or -1 when out of range.
long askedPosition(const FastScintilla& editor, int offset) {
    const int count = editor.characterCount();
    if (offset == -1)
        offset = count;
    // The offset after the last character is allowed: in a text of 5 characters, 5 and -1 both
    // give the end, while 6 gives -1. An empty text refuses every offset, 0 included.
    if (count == 0 || offset < 0 || offset > count)
        return -1;
    return editor.characterPosition(offset);
}

} // namespace

QString FastScintillaAccessible::textBeforeOffset(int offset,
                                                  QAccessible::TextBoundaryType boundaryType,
                                                  int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    const long position = askedPosition(*editor(), offset);
    if (position < 0)
        return {};
    const std::optional<Span> at = boundaries(position, boundaryType);
    // Nothing comes before a span that starts at 0, so the offsets stay -1.
    if (!at || at->start == 0)
        return {};
    return spanText(boundaries(at->start - 1, boundaryType), startOffset, endOffset);
}

QString FastScintillaAccessible::textAfterOffset(int offset,
                                                 QAccessible::TextBoundaryType boundaryType,
                                                 int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    const long position = askedPosition(*editor(), offset);
    if (position < 0)
        return {};
    const std::optional<Span> at = boundaries(position, boundaryType);
    // A span that reaches the end of the text has nothing after it.
    if (!at || at->end >= editor()->SendScintilla(Sci::SCI_GETLENGTH))
        return {};
    return spanText(boundaries(at->end, boundaryType), startOffset, endOffset);
}

QString FastScintillaAccessible::textAtOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    const long position = askedPosition(*editor(), offset);
    if (position < 0)
        return {};
    return spanText(boundaries(position, boundaryType), startOffset, endOffset);
}

QRect FastScintillaAccessible::characterRect(int offset) const {
    const FastScintilla& e = *editor();
    const long position = e.characterPosition(offset);
    const long next = e.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
    const long line =
        e.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const auto x = [&e](long at) { return e.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, at); };
    // A character's width is the distance to the next one's left edge. After a line break the next
    // position is on another line, where that distance means nothing, so the width is 0.
    const long width =
        e.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(next)) == line
            ? x(next) - x(position)
            : 0;
    QRect rect(
        static_cast<int>(x(position)),
        static_cast<int>(e.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position)),
        static_cast<int>(width),
        static_cast<int>(e.SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line))));
    // Scintilla measures from the viewport's corner, while Qt's accessibility expects screen
    // coordinates.
    rect.moveTo(e.viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int FastScintillaAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint at = editor()->viewport()->mapFromGlobal(point);
    // The CLOSE form of the message gives a negative position when the point is not near any text,
    // which is passed on as -1.
    const long position = editor()->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                                  static_cast<unsigned long>(at.x()), at.y());
    return position >= 0 ? editor()->characterOffset(position) : -1;
}

void FastScintillaAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Scintilla takes the less important end first. If the whole range does not fit in the view,
    // its start is the part kept visible.
    editor()->SendScintilla(Sci::SCI_SCROLLRANGE,
                            static_cast<unsigned long>(editor()->characterPosition(endIndex)),
                            editor()->characterPosition(startIndex));
}

// The look of the character at the offset; the run reported is that character alone, since
// finding where its style begins and ends could walk the whole text.
QString FastScintillaAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const FastScintilla& e = *editor();
    const long position = e.characterPosition(offset);
    *startOffset = e.characterOffset(position);
    *endOffset = e.characterOffset(
        e.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(position)));
    const auto style = static_cast<unsigned long>(
        e.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    // The name comes with a NUL after it.
    const long nameLength =
        e.SendScintilla(Sci::SCI_STYLEGETFONT, style, static_cast<char*>(nullptr));
    // Asked with a null pointer, Scintilla returned only the length. A name of 7 letters needs 8
    // bytes here, and the NUL is cut off again below.
    QByteArray family(static_cast<qsizetype>(nameLength + 1), '\0');
    e.SendScintilla(Sci::SCI_STYLEGETFONT, style, family.data());
    family.truncate(static_cast<qsizetype>(nameLength));
    // Scintilla gives the size in hundredths of a point, so 1050 is written as 10.5pt.
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;"
                          "color:%5;background-color:%6;")
        .arg(QString::fromUtf8(family))
        .arg(e.SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, style) /
             static_cast<double>(Sci::SC_FONT_SIZE_MULTIPLIER))
        .arg(e.SendScintilla(Sci::SCI_STYLEGETBOLD, style) ? "bold" : "normal")
        .arg(e.SendScintilla(Sci::SCI_STYLEGETITALIC, style) ? "italic" : "normal")
        .arg(colourText(e.SendScintilla(Sci::SCI_STYLEGETFORE, style)))
        .arg(colourText(e.SendScintilla(Sci::SCI_STYLEGETBACK, style)));
}

void FastScintillaAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void FastScintillaAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void FastScintillaAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    FastScintilla& e = *editor();
    // A character the document's encoding cannot hold is refused, as it is from the keyboard.
    const auto bytes = documentBytes(text, e.textEncoding());
    if (!bytes)
        return;
    // Works through the target, not the selection, so the user's selection is not used to make the
    // edit. Equal offsets only insert, and an empty text only deletes. A true replacement is a
    // deletion followed by an insertion, so FastScintilla::changeBegins sees two changes.
    e.SendScintilla(Sci::SCI_SETTARGETRANGE,
                    static_cast<unsigned long>(e.characterPosition(startOffset)),
                    e.characterPosition(endOffset));
    // The length is passed along, so a NUL within the text does not cut it short.
    e.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes->size()), bytes->c_str());
}

QAccessibleInterface* accessibleForFastScintilla(const QString&, QObject* object) {
    // Null for other objects lets Qt go on to the next factory. The new object passes to Qt, which
    // keeps and deletes it.
    if (auto* editor = qobject_cast<FastScintilla*>(object))
        return new FastScintillaAccessible(editor);
    return nullptr;
}

} // namespace quillet
