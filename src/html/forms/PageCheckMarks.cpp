#include "html/forms/PageCheckMarks.h"

#include "platform/qt/EditorSurface.h"

#include <QColor>
#include <QToolTip>

#include <algorithm>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

constexpr int kDwellMs = 500;
constexpr int kMarginWidth = 12;
// About a millisecond's work: a long list of messages never holds up the window.
constexpr std::size_t kMarksPerSlice = 5000;
const QColor kErrorColour(220, 0, 0);
const QColor kWarningColour(230, 150, 0);

} // namespace

PageCheckMarks::PageCheckMarks(EditorSurface& editor, QObject* parent)
    : QObject(parent), editor_(editor), errorIndicator_(editor.takeIndicator()),
      warningIndicator_(editor.takeIndicator()), errorMarker_(editor.takeMarker()),
      warningMarker_(editor.takeMarker()), margin_(editor.takeMargin()), places_(editor) {
    defineLook(PageMessageLevel::Error, kErrorColour);
    defineLook(PageMessageLevel::Warning, kWarningColour);
    const auto margin = static_cast<unsigned long>(margin_);
    editor_.send(Sci::SCI_SETMARGINTYPEN, margin, static_cast<long>(Sci::SC_MARGIN_SYMBOL));
    editor_.send(Sci::SCI_SETMARGINMASKN, margin,
                 dot(PageMessageLevel::Error) | dot(PageMessageLevel::Warning));
    connect(&editor_, &EditorSurface::textChanging, this, &PageCheckMarks::follow);
    // Resting the mouse is reported from now on, to whoever else listens too.
    if (editor_.send(Sci::SCI_GETMOUSEDWELLTIME) == Sci::SC_TIME_FOREVER)
        editor_.send(Sci::SCI_SETMOUSEDWELLTIME, static_cast<unsigned long>(kDwellMs));
    connect(&editor_, &EditorSurface::dwellStarted, this, &PageCheckMarks::showMessagesAt);
    connect(&editor_, &EditorSurface::dwellEnded, this, [] { QToolTip::hideText(); });
    steps_.setInterval(0);
    connect(&steps_, &QTimer::timeout, this, &PageCheckMarks::markSlice);
}

int PageCheckMarks::indicator(PageMessageLevel level) const {
    return level == PageMessageLevel::Error ? errorIndicator_ : warningIndicator_;
}

int PageCheckMarks::marker(PageMessageLevel level) const {
    return level == PageMessageLevel::Error ? errorMarker_ : warningMarker_;
}

void PageCheckMarks::defineLook(PageMessageLevel level, const QColor& colour) {
    const auto squiggle = static_cast<unsigned long>(indicator(level));
    editor_.send(Sci::SCI_INDICSETSTYLE, squiggle, static_cast<long>(Sci::INDIC_SQUIGGLE));
    editor_.send(Sci::SCI_INDICSETFORE, squiggle, EditorSurface::colour(colour));
    const auto dotMarker = static_cast<unsigned long>(marker(level));
    editor_.send(Sci::SCI_MARKERDEFINE, dotMarker, static_cast<long>(Sci::SC_MARK_CIRCLE));
    editor_.send(Sci::SCI_MARKERSETFORE, dotMarker, EditorSurface::colour(colour));
    editor_.send(Sci::SCI_MARKERSETBACK, dotMarker, EditorSurface::colour(colour));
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
            messages_.clear();
            anchors_.clear();
            places_.clear();
            eraseDue_ = true;
            steps_.start();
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
    if (!editor_.send(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(errorIndicator_),
                      position) &&
        !editor_.send(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(warningIndicator_),
                      position))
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
        QToolTip::showText(editor_.viewport().mapToGlobal(QPoint(x, y)),
                           lines.join(QLatin1Char('\n')), &editor_.viewport());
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
    const long line = editor_.send(Sci::SCI_LINEFROMPOSITION, at);
    const int squiggle = indicator(message.level);
    const long start = anchors_[index];
    // A spot that overlaps the last one of its colour lengthens that squiggle.
    const bool joins = squiggle == lastSquiggle_.indicator && start <= lastSquiggle_.end;
    int& squiggles = squigglesOnLine_[line];
    if (joins || squiggles < kMostSquigglesPerLine) {
        if (!joins)
            ++squiggles;
        lastSquiggle_ = {squiggle, std::max(start + message.length, joins ? lastSquiggle_.end : 0)};
        editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(squiggle));
        editor_.send(Sci::SCI_INDICATORFILLRANGE, at, message.length);
    }
    // One dot a line, an error's if the line has one: Scintilla walks all of a line's markers
    // whenever one is looked up.
    const auto dotLine = static_cast<unsigned long>(line);
    const long dots = editor_.send(Sci::SCI_MARKERGET, dotLine);
    const long errorDot = dot(PageMessageLevel::Error);
    const long warningDot = dot(PageMessageLevel::Warning);
    if (message.level == PageMessageLevel::Error && !(dots & errorDot)) {
        if (dots & warningDot)
            editor_.send(Sci::SCI_MARKERDELETE, dotLine, static_cast<long>(warningMarker_));
        editor_.send(Sci::SCI_MARKERADD, dotLine, static_cast<long>(errorMarker_));
    } else if (!(dots & (errorDot | warningDot))) {
        editor_.send(Sci::SCI_MARKERADD, dotLine, static_cast<long>(marker(message.level)));
    }
}

void PageCheckMarks::eraseMarks() {
    eraseDue_ = false;
    const long length = editor_.send(Sci::SCI_GETLENGTH);
    for (const int squiggle : {errorIndicator_, warningIndicator_}) {
        editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(squiggle));
        editor_.send(Sci::SCI_INDICATORCLEARRANGE, 0UL, length);
    }
    for (const int dotMarker : {errorMarker_, warningMarker_})
        editor_.send(Sci::SCI_MARKERDELETEALL, static_cast<unsigned long>(dotMarker));
}

// A change of the margin lays out every line again, a long one at some cost: the margin stays
// from one check to the next.
void PageCheckMarks::showMargin(bool shown) {
    editor_.send(Sci::SCI_SETMARGINWIDTHN, static_cast<unsigned long>(margin_),
                 static_cast<long>(shown ? kMarginWidth : 0));
}

} // namespace quillet
