/*
 * Draws a check's messages into a Scintilla control and keeps their spots in step with edits. show
 * stores the messages and copies their positions into anchors_, which follow then moves on each
 * change; the messages themselves keep the positions of the checked text. messages_ and anchors_
 * run in parallel, so they must be filled and emptied together. Drawing, tooltips and place all
 * read the anchors, and the ignored kinds are filtered at drawing and hovering, so they can change
 * without another check.
 */
#include "html/forms/PageCheckMarks.h"

#include "platform/qt/EditorMarks.h"
#include "platform/qt/ScintillaEditor.h"

#include <QColor>
#include <QTimer>
#include <QToolTip>

namespace quillet {

namespace {

using namespace editor_marks;
using Editor = ScintillaEditor;

constexpr int kDwellMs = 500;
constexpr int kMarginWidth = 12;
const QColor kErrorColour(220, 0, 0);
const QColor kWarningColour(230, 150, 0);

// Any level other than Error gets the warning look, here and in markerFor.
int indicatorFor(PageMessageLevel level) {
    return level == PageMessageLevel::Error ? kPageCheckError : kPageCheckWarning;
}

int markerFor(PageMessageLevel level) {
    return level == PageMessageLevel::Error ? kPageCheckErrorMarker : kPageCheckWarningMarker;
}

void defineLook(Editor& editor, PageMessageLevel level, const QColor& colour) {
    const auto indicator = static_cast<unsigned long>(indicatorFor(level));
    editor.SendScintilla(Editor::SCI_INDICSETSTYLE, indicator,
                         static_cast<long>(Editor::INDIC_SQUIGGLE));
    editor.SendScintilla(Editor::SCI_INDICSETFORE, indicator, colour);
    const auto marker = static_cast<unsigned long>(markerFor(level));
    editor.SendScintilla(Editor::SCI_MARKERDEFINE, marker,
                         static_cast<long>(Editor::SC_MARK_CIRCLE));
    editor.SendScintilla(Editor::SCI_MARKERSETFORE, marker, colour);
    editor.SendScintilla(Editor::SCI_MARKERSETBACK, marker, colour);
}

} // namespace

// The editor is the parent, so the marks are destroyed with it and the reference stays valid for
// their lifetime.
PageCheckMarks::PageCheckMarks(ScintillaEditor& editor) : QObject(&editor), editor_(editor) {
    defineLook(editor_, PageMessageLevel::Error, kErrorColour);
    defineLook(editor_, PageMessageLevel::Warning, kWarningColour);
    const auto margin = static_cast<unsigned long>(kPageCheckMargin);
    editor_.SendScintilla(Editor::SCI_SETMARGINTYPEN, margin,
                          static_cast<long>(Editor::SC_MARGIN_SYMBOL));
    // A margin's mask has one bit for each marker number. With these two bits alone the margin
    // shows the page check dots and no other markers.
    editor_.SendScintilla(
        Editor::SCI_SETMARGINMASKN, margin,
        static_cast<long>((1 << kPageCheckErrorMarker) | (1 << kPageCheckWarningMarker)));
    connect(&editor_, &ScintillaEditor::textChanging, this, &PageCheckMarks::follow);
    // Resting the mouse is reported from now on, to whoever else listens too.
    if (editor_.SendScintilla(Editor::SCI_GETMOUSEDWELLTIME) == Editor::SC_TIME_FOREVER)
        editor_.SendScintilla(Editor::SCI_SETMOUSEDWELLTIME, static_cast<unsigned long>(kDwellMs));
    connect(&editor_, &Editor::SCN_DWELLSTART, this, &PageCheckMarks::showMessagesAt);
    connect(&editor_, &Editor::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
}

void PageCheckMarks::show(std::vector<PageMessage> messages, const IgnoredKinds& ignored) {
    eraseMarks();
    messages_ = std::move(messages);
    // Emptied before refilling, so that index i of anchors_ belongs to index i of messages_.
    anchors_.clear();
    for (const PageMessage& message : messages_)
        anchors_.push_back(message.position);
    ignored_ = ignored;
    drawMarks();
}

// Redraws from the current anchors, so marks land on the right text even if it was edited since
// the check.
void PageCheckMarks::remark(const IgnoredKinds& ignored) {
    eraseMarks();
    ignored_ = ignored;
    drawMarks();
}

void PageCheckMarks::clear() {
    eraseMarks();
    messages_.clear();
    anchors_.clear();
}

PageCheckMarks::Place PageCheckMarks::place(std::size_t index) const {
    const long position = anchors_[index];
    const long line =
        editor_.SendScintilla(Editor::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long lineStart =
        editor_.SendScintilla(Editor::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // Positions count bytes, so the characters from the line start are counted instead. With a
    // line starting at 40 and a spot at 45, a two-byte character between them gives 4 characters
    // and column 5.
    const long column = editor_.SendScintilla(Editor::SCI_COUNTCHARACTERS,
                                              static_cast<unsigned long>(lineStart), position);
    return {line + 1, column + 1};
}

// The spots keep to the text around them: text put in before a spot pushes it on, and a spot
// whose text is cut out goes to where the cut was.
void PageCheckMarks::follow(const TextChange& change) {
    // Without spots there is nothing to move, and listeners are not told of the change.
    if (anchors_.empty())
        return;
    const long start = change.position;
    const long length = change.length;
    if (!change.insertion) {
        // The whole text replaced is another text: the old spots mean nothing in it.
        if (start == 0 && length == editor_.SendScintilla(Editor::SCI_GETLENGTH)) {
            // Both lists are emptied at once, though the drawn marks go later, so a hover or
            // redraw in between finds no old message.
            messages_.clear();
            anchors_.clear();
            // Marks are not to be changed while the editor reports a change.
            QTimer::singleShot(0, this, &PageCheckMarks::eraseMarks);
            emit moved();
            return;
        }
        const long end = start + length;
        // For a cut from 10 to 20, a spot at 30 moves to 20, one at 15 falls back to 10 and one at
        // 5 stays.
        for (long& anchor : anchors_)
            anchor = anchor >= end ? anchor - length : std::min(anchor, start);
    } else {
        // A spot exactly at the insertion point moves too: 3 bytes put in at 12 take a spot from
        // 12 to 15, while one at 11 stays.
        for (long& anchor : anchors_)
            if (anchor >= start)
                anchor += length;
    }
    emit moved();
}

void PageCheckMarks::showMessagesAt(int position, int x, int y) {
    // Scintilla reports a negative position when the mouse rests away from any text.
    if (position < 0)
        return;
    const auto at = static_cast<unsigned long>(position);
    // Looking up the two indicators first avoids walking the messages when the mouse rests on
    // unmarked text.
    if (!editor_.SendScintilla(Editor::SCI_INDICATORVALUEAT, kPageCheckError, at) &&
        !editor_.SendScintilla(Editor::SCI_INDICATORVALUEAT, kPageCheckWarning, at))
        return;
    QStringList lines;
    for (std::size_t index = 0; index < messages_.size(); ++index) {
        const PageMessage& message = messages_[index];
        // A message covers its anchor up to, but not including, anchor plus length: at 40 with
        // length 5, positions 40 to 44. In this test a length of 0 counts as 1. The length is the
        // one from the check, while the anchor is the moved one.
        if (ignored_.contains(message.key) || anchors_[index] > position ||
            position >= anchors_[index] + std::max(message.length, 1L))
            continue;
        lines << QStringLiteral("%1: %2").arg(QLatin1String(levelName(message.level)),
                                              QString::fromStdString(message.text));
    }
    // Messages that overlap at this position share one tooltip, a line for each.
    if (!lines.isEmpty())
        QToolTip::showText(editor_.viewport()->mapToGlobal(QPoint(x, y)),
                           lines.join(QLatin1Char('\n')), editor_.viewport());
}

void PageCheckMarks::drawMarks() {
    bool any = false;
    for (std::size_t index = 0; index < messages_.size(); ++index) {
        const PageMessage& message = messages_[index];
        if (ignored_.contains(message.key))
            continue;
        any = true;
        // The fill below works on the editor's current indicator, so the choice must be made anew
        // for each message.
        editor_.SendScintilla(Editor::SCI_SETINDICATORCURRENT, indicatorFor(message.level));
        editor_.SendScintilla(Editor::SCI_INDICATORFILLRANGE,
                              static_cast<unsigned long>(anchors_[index]), message.length);
        // The line is taken from the moved anchor. MARKERGET returns a bit for each marker on that
        // line, which is what the error bit is tested against.
        const auto line = static_cast<unsigned long>(editor_.SendScintilla(
            Editor::SCI_LINEFROMPOSITION, static_cast<unsigned long>(anchors_[index])));
        // The errors come first, and a line's error dot is not to be covered by a warning's.
        if (!(editor_.SendScintilla(Editor::SCI_MARKERGET, line) & (1 << kPageCheckErrorMarker)))
            editor_.SendScintilla(Editor::SCI_MARKERADD, line,
                                  static_cast<long>(markerFor(message.level)));
    }
    // The margin takes up room only while something is drawn; with every kind ignored it folds to
    // 0.
    editor_.SendScintilla(Editor::SCI_SETMARGINWIDTHN, static_cast<unsigned long>(kPageCheckMargin),
                          static_cast<long>(any ? kMarginWidth : 0));
}

void PageCheckMarks::eraseMarks() {
    // Clears only the page check's own two indicators and two markers, over the whole text, so
    // marks drawn by others survive. The stored messages are left as they are, which lets remark
    // draw them again.
    const long length = editor_.SendScintilla(Editor::SCI_GETLENGTH);
    for (const int indicator : {kPageCheckError, kPageCheckWarning}) {
        editor_.SendScintilla(Editor::SCI_SETINDICATORCURRENT, indicator);
        editor_.SendScintilla(Editor::SCI_INDICATORCLEARRANGE, 0UL, length);
    }
    for (const int marker : {kPageCheckErrorMarker, kPageCheckWarningMarker})
        editor_.SendScintilla(Editor::SCI_MARKERDELETEALL, marker);
    editor_.SendScintilla(Editor::SCI_SETMARGINWIDTHN, static_cast<unsigned long>(kPageCheckMargin),
                          0L);
}

} // namespace quillet
