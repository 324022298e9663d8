#include "html/forms/PageCheckMarks.h"

#include "platform/qt/EditorMarks.h"
#include "platform/qt/ScintillaEditor.h"

#include <QColor>
#include <QToolTip>

#include <algorithm>

namespace quillet {

namespace {

using namespace editor_marks;
using Editor = ScintillaEditor;

constexpr int kDwellMs = 500;
constexpr int kMarginWidth = 12;
// About a millisecond's work: a long list of messages never holds up the window.
constexpr std::size_t kMarksPerSlice = 5000;
constexpr long kErrorDot = 1L << kPageCheckErrorMarker;
constexpr long kWarningDot = 1L << kPageCheckWarningMarker;
const QColor kErrorColour(220, 0, 0);
const QColor kWarningColour(230, 150, 0);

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

PageCheckMarks::PageCheckMarks(ScintillaEditor& editor)
    : QObject(&editor), editor_(editor), places_(editor) {
    defineLook(editor_, PageMessageLevel::Error, kErrorColour);
    defineLook(editor_, PageMessageLevel::Warning, kWarningColour);
    const auto margin = static_cast<unsigned long>(kPageCheckMargin);
    editor_.SendScintilla(Editor::SCI_SETMARGINTYPEN, margin,
                          static_cast<long>(Editor::SC_MARGIN_SYMBOL));
    editor_.SendScintilla(Editor::SCI_SETMARGINMASKN, margin,
                          static_cast<long>(kErrorDot | kWarningDot));
    connect(&editor_, &ScintillaEditor::textChanging, this, &PageCheckMarks::follow);
    // Resting the mouse is reported from now on, to whoever else listens too.
    if (editor_.SendScintilla(Editor::SCI_GETMOUSEDWELLTIME) == Editor::SC_TIME_FOREVER)
        editor_.SendScintilla(Editor::SCI_SETMOUSEDWELLTIME, static_cast<unsigned long>(kDwellMs));
    connect(&editor_, &Editor::SCN_DWELLSTART, this, &PageCheckMarks::showMessagesAt);
    connect(&editor_, &Editor::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
    steps_.setInterval(0);
    connect(&steps_, &QTimer::timeout, this, &PageCheckMarks::markSlice);
}

void PageCheckMarks::show(std::vector<PageMessage> messages, const IgnoredKinds& ignored) {
    messages_ = std::move(messages);
    anchors_.clear();
    for (const PageMessage& message : messages_)
        anchors_.push_back(message.position);
    places_.reset(messages_);
    remark(ignored);
}

void PageCheckMarks::remark(const IgnoredKinds& ignored) {
    ignored_ = ignored;
    eraseMarks();
    startMarking();
}

void PageCheckMarks::clear() {
    messages_.clear();
    anchors_.clear();
    places_.clear();
    eraseDue_ = true;
    steps_.start();
}

// The spots keep to the text around them: text put in before a spot pushes it on. Text taken
// out from under a spot leaves it nowhere to be, as when Replace All or its Undo rewrites the
// text; the messages are dropped then.
void PageCheckMarks::follow(const TextChange& change) {
    if (anchors_.empty())
        return;
    const long start = change.position;
    const long length = change.length;
    if (!change.insertion) {
        const long end = start + length;
        if (std::ranges::any_of(anchors_,
                                [&](long anchor) { return anchor >= start && anchor < end; })) {
            clear();
            emit lost();
            return;
        }
        for (long& anchor : anchors_)
            if (anchor >= end)
                anchor -= length;
    } else {
        for (long& anchor : anchors_)
            if (anchor >= start)
                anchor += length;
    }
    places_.changedFrom(start, anchors_);
    emit moved();
}

void PageCheckMarks::showMessagesAt(int position, int x, int y) {
    if (position < 0)
        return;
    const auto at = static_cast<unsigned long>(position);
    if (!editor_.SendScintilla(Editor::SCI_INDICATORVALUEAT, kPageCheckError, at) &&
        !editor_.SendScintilla(Editor::SCI_INDICATORVALUEAT, kPageCheckWarning, at))
        return;
    QStringList lines;
    for (std::size_t index = 0; index < messages_.size(); ++index) {
        const PageMessage& message = messages_[index];
        if (ignored_.contains(message.key) || anchors_[index] > position ||
            position >= anchors_[index] + std::max(message.length, 1L))
            continue;
        lines << QStringLiteral("%1: %2").arg(QLatin1String(levelName(message.level)),
                                              QString::fromStdString(message.text));
    }
    if (!lines.isEmpty())
        QToolTip::showText(editor_.viewport()->mapToGlobal(QPoint(x, y)),
                           lines.join(QLatin1Char('\n')), editor_.viewport());
}

void PageCheckMarks::startMarking() {
    marked_ = 0;
    squigglesOnLine_.clear();
    lastSquiggle_ = {};
    const bool any = std::ranges::any_of(
        messages_, [&](const PageMessage& message) { return !ignored_.contains(message.key); });
    showMargin(any);
    // A page of few messages is marked at once; a long list goes on from the event loop.
    markSlice();
}

void PageCheckMarks::markSlice() {
    if (eraseDue_) {
        eraseMarks();
        showMargin(false);
    }
    const std::size_t end = std::min(messages_.size(), marked_ + kMarksPerSlice);
    for (; marked_ < end; ++marked_)
        if (!ignored_.contains(messages_[marked_].key))
            mark(marked_);
    if (marked_ < messages_.size())
        steps_.start();
    else
        steps_.stop();
}

void PageCheckMarks::mark(std::size_t index) {
    const PageMessage& message = messages_[index];
    const auto at = static_cast<unsigned long>(anchors_[index]);
    const long line = editor_.SendScintilla(Editor::SCI_LINEFROMPOSITION, at);
    const int indicator = indicatorFor(message.level);
    const long start = anchors_[index];
    // A spot that overlaps the last one of its colour lengthens that squiggle.
    const bool joins = indicator == lastSquiggle_.indicator && start <= lastSquiggle_.end;
    int& squiggles = squigglesOnLine_[line];
    if (joins || squiggles < kMostSquigglesPerLine) {
        if (!joins)
            ++squiggles;
        lastSquiggle_ = {indicator,
                         std::max(start + message.length, joins ? lastSquiggle_.end : 0)};
        editor_.SendScintilla(Editor::SCI_SETINDICATORCURRENT, indicator);
        editor_.SendScintilla(Editor::SCI_INDICATORFILLRANGE, at, message.length);
    }
    // One dot a line, an error's if the line has one: Scintilla walks all of a line's markers
    // whenever one is looked up.
    const auto dotLine = static_cast<unsigned long>(line);
    const long dots = editor_.SendScintilla(Editor::SCI_MARKERGET, dotLine);
    if (message.level == PageMessageLevel::Error && !(dots & kErrorDot)) {
        if (dots & kWarningDot)
            editor_.SendScintilla(Editor::SCI_MARKERDELETE, dotLine,
                                  static_cast<long>(kPageCheckWarningMarker));
        editor_.SendScintilla(Editor::SCI_MARKERADD, dotLine,
                              static_cast<long>(kPageCheckErrorMarker));
    } else if (!(dots & (kErrorDot | kWarningDot))) {
        editor_.SendScintilla(Editor::SCI_MARKERADD, dotLine,
                              static_cast<long>(markerFor(message.level)));
    }
}

void PageCheckMarks::eraseMarks() {
    eraseDue_ = false;
    const long length = editor_.SendScintilla(Editor::SCI_GETLENGTH);
    for (const int indicator : {kPageCheckError, kPageCheckWarning}) {
        editor_.SendScintilla(Editor::SCI_SETINDICATORCURRENT, indicator);
        editor_.SendScintilla(Editor::SCI_INDICATORCLEARRANGE, 0UL, length);
    }
    for (const int marker : {kPageCheckErrorMarker, kPageCheckWarningMarker})
        editor_.SendScintilla(Editor::SCI_MARKERDELETEALL, marker);
}

// A change of the margin lays out every line again, a long one at some cost: the margin stays
// from one check to the next.
void PageCheckMarks::showMargin(bool shown) {
    editor_.SendScintilla(Editor::SCI_SETMARGINWIDTHN, static_cast<unsigned long>(kPageCheckMargin),
                          static_cast<long>(shown ? kMarginWidth : 0));
}

} // namespace quillet
