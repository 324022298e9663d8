/*
 * Gives features one front to an editor: its signals are passed on unchanged, and most calls go
 * straight to the editor or to the functions for several carets. What it keeps itself are three
 * counters from which indicator, margin and marker numbers are handed out. They only rise, so a
 * number is not given out twice by the same surface and cannot be handed back.
 */
#include "platform/qt/EditorSurface.h"

#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/SeveralCarets.h"

#include <QColor>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

// Indicators below this are the lexers'; those from INDIC_IME on are the input method's.
constexpr int kFirstIndicator = Sci::INDIC_CONTAINER;
constexpr int kIndicatorEnd = Sci::INDIC_IME;
// Scintilla keeps a margin's settings for as many margins as it is told to have.
constexpr int kMarginEnd = 16;
// The fold tree's markers come after these.
constexpr int kMarkerEnd = Sci::SC_MARKNUM_FOLDEREND;

} // namespace

EditorSurface::EditorSurface(ScintillaEditor& editor)
    : editor_(editor), nextIndicator_(kFirstIndicator) {
    connect(&editor_, &ScintillaEditor::textChanging, this, &EditorSurface::textChanging);
    connect(&editor_, &ScintillaEditor::SCN_CHARADDED, this, &EditorSurface::charAdded);
    connect(&editor_, &ScintillaEditor::SCN_UPDATEUI, this, &EditorSurface::updated);
    connect(&editor_, &ScintillaEditor::keyArriving, this, &EditorSurface::keyArriving);
    connect(&editor_, &ScintillaEditor::keyHandled, this, &EditorSurface::keyHandled);
    connect(&editor_, &ScintillaEditor::SCN_DWELLSTART, this, &EditorSurface::dwellStarted);
    connect(&editor_, &ScintillaEditor::SCN_DWELLEND, this, &EditorSurface::dwellEnded);
    connect(&editor_, &ScintillaEditor::SCN_MARGINCLICK, this, &EditorSurface::marginClicked);
    connect(&editor_, &ScintillaEditor::SCN_INDICATORCLICK, this, &EditorSurface::indicatorClicked);
}

long EditorSurface::send(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

long EditorSurface::send(unsigned int message, unsigned long wParam, const char* lParam) const {
    return editor_.SendScintilla(message, static_cast<uintptr_t>(wParam), lParam);
}

long EditorSurface::send(unsigned int message, const char* wParam, const char* lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

long EditorSurface::selectionCount() const {
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // editor.
    return quillet::selectionCount(editor_);
}

void EditorSurface::replaceEverySelection(const std::vector<std::string>& pieces) {
    quillet::replaceEverySelection(editor_, pieces);
}

void EditorSurface::selectNextOccurrence() {
    quillet::selectNextOccurrence(editor_);
}

std::string_view EditorSurface::bytes(long start, long end) const {
    // An empty or reversed range gives an empty view without asking Scintilla. Other ranges are
    // not clamped, so both ends must lie within the text.
    if (end <= start)
        return {};
    const auto* range = reinterpret_cast<const char*>(editor_.SendScintilla(
        Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return {range, static_cast<std::size_t>(end - start)};
}

// Red goes in the lowest byte and blue in the highest, the reverse of the usual RRGGBB; alpha is
// dropped. Red 255, green 128, blue 0 gives 0x0080FF.
long EditorSurface::colour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

TextEncoding EditorSurface::encoding() const {
    return editor_.textEncoding();
}

int EditorSurface::takeIndicator() {
    // The counter stops at the limit, so later calls keep returning -1.
    return nextIndicator_ < kIndicatorEnd ? nextIndicator_++ : -1;
}

int EditorSurface::takeMargin() {
    if (nextMargin_ >= kMarginEnd)
        return -1;
    const int margin = nextMargin_++;
    // Margins count from 0, so margin 5 needs a count of 6. The count has to grow before the
    // settings below, which Scintilla ignores for a margin it does not have.
    if (send(Sci::SCI_GETMARGINS) <= margin)
        send(Sci::SCI_SETMARGINS, static_cast<unsigned long>(margin + 1));
    const auto number = static_cast<unsigned long>(margin);
    // The L matters: a plain 0 would fit both the long and the string overload of send and be
    // ambiguous.
    send(Sci::SCI_SETMARGINWIDTHN, number, 0L);
    send(Sci::SCI_SETMARGINMASKN, number, 0L);
    return margin;
}

int EditorSurface::takeMarker() {
    return nextMarker_ < kMarkerEnd ? nextMarker_++ : -1;
}

void EditorSurface::showFolds(int margin, bool shown) {
    // Folded lines are opened while the fold tree is still there; once it is gone, the margin
    // offers no way to open them.
    if (!shown)
        send(Sci::SCI_FOLDALL, static_cast<unsigned long>(Sci::SC_FOLDACTION_EXPAND));
    editor_.setFolding(shown ? QsciScintilla::BoxedTreeFoldStyle : QsciScintilla::NoFoldStyle,
                       margin);
}

void EditorSurface::showWordList(long typedLength, const std::vector<std::string>& words,
                                 bool keepOrder) {
    // The words are joined by spaces, Scintilla's default separator, so a word must not contain
    // one: "color" and "cursor" become "color cursor".
    std::string list;
    for (const std::string& word : words)
        list += (list.empty() ? "" : " ") + word;
    // These settings stay with the editor and shape the list as it opens, so they are all sent
    // before each showing.
    send(Sci::SCI_AUTOCSETIGNORECASE, 1UL);
    send(Sci::SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR,
         static_cast<unsigned long>(Sci::SC_CASEINSENSITIVEBEHAVIOUR_IGNORECASE));
    // A list in its own order is still found as typed: Scintilla sorts a copy of it for that.
    send(Sci::SCI_AUTOCSETORDER,
         static_cast<unsigned long>(keepOrder ? Sci::SC_ORDER_CUSTOM : Sci::SC_ORDER_PERFORMSORT));
    send(Sci::SCI_AUTOCSHOW, static_cast<unsigned long>(typedLength), list.c_str());
}

void EditorSurface::addContextMenuEntries(ContextMenuEntries entries) {
    editor_.addContextMenuEntries(std::move(entries));
}

void EditorSurface::addControlClickHandler(std::function<bool(long position)> handler) {
    editor_.addControlClickHandler(std::move(handler));
}

void EditorSurface::setUnholdableTextHandler(std::function<bool(const QString&)> handler) {
    editor_.setUnholdableTextHandler(std::move(handler));
}

QPoint EditorSurface::belowCaret() const {
    return editor_.belowCaret();
}

QWidget& EditorSurface::widget() {
    return editor_;
}

QWidget& EditorSurface::viewport() {
    // A scroll area has a viewport from its construction on, so the pointer can be handed out as a
    // reference.
    return *editor_.viewport();
}

} // namespace quillet
