/*
 * Keeps the underlines of one editor in step with its text. Restarts, scrolling and edits put
 * ranges in pending_ and start a timer, whose slice() checks those ranges first and then moves
 * sweep_ on through the document. Each piece goes through checkFrom, which finds the misspelled
 * words, drops those the document's kind exempts and marks the rest. The marks are held by the
 * editor alone, so both underlined() and the context menu read them back from there.
 */
#include "spell/forms/LiveSpelling.h"

#include "code/SubLanguage.h"
#include "platform/Platform.h"
#include "platform/TextControl.h"
#include "platform/qt/EditorSurface.h"
#include "platform/qt/QtText.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"
#include "spell/SpellOptions.h"
#include "spell/forms/SpellService.h"

#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>

#include <algorithm>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

// Bytes looked at in one go: small enough that the slowest dictionary takes a few milliseconds.
constexpr long kChunkBytes = 4096;
// Text without a word's end for this long is passed over: a slice stays short.
constexpr long kLongestWordBytes = 64 * 1024;
// Bytes looked at past a range's end, so that its last word is whole.
constexpr long kChunkSlack = 128;
// An edit larger than this starts the sweep again from it rather than queueing its lines.
constexpr long kLargestQueuedEdit = 64 * 1024;

} // namespace

LiveSpelling::LiveSpelling(DocumentView& window, DocumentHost& host, SpellService& spelling)
    : QObject(&window), host_(host), spelling_(spelling), window_(window),
      editor_(window.surface()), misspelling_(editor_.takeIndicator()) {
    editor_.send(Sci::SCI_INDICSETSTYLE, misspelling_, Sci::INDIC_SQUIGGLEPIXMAP);
    editor_.send(Sci::SCI_INDICSETFORE, misspelling_, EditorSurface::colour(QColor(Qt::red)));
    // A single shot of zero length runs once waiting events are handled; slice() starts it again
    // as long as work is left.
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &LiveSpelling::slice);
    connect(&editor_, &EditorSurface::textChanging, this, &LiveSpelling::textChanging);
    // Once everything is checked, scrolling uncovers nothing new, so only an unfinished sweep has
    // the newly visible lines put ahead of it.
    connect(&editor_, &EditorSurface::updated, this, [this](int updated) {
        if (on_ && (updated & Sci::SC_UPDATE_V_SCROLL) && !finished()) {
            queueVisibleLines();
            idle_.start();
        }
    });
    editor_.addContextMenuEntries([this](QMenu& menu, QAction* before, long position) {
        addMenuEntries(menu, before, position);
    });
    connect(&spelling_, &SpellService::spellingChanged, this, &LiveSpelling::restart);
    window_.installEventFilter(this);
}

bool LiveSpelling::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) {
        // Only the first show starts a check; later ones must not throw away the progress made.
        window_.removeEventFilter(this);
        restart();
    }
    return false;
}

bool LiveSpelling::switchedOn() {
    return quillet::switchedOn(host_.platform().settings, kSpellWhileTyping);
}

// Progress is dropped but the old underlines stay until checkFrom reaches them, so the text does
// not flicker. They are cleared at once only when checking goes from on to off.
void LiveSpelling::restart() {
    const bool wasOn = on_;
    on_ = spelling_.loaded() && switchedOn();
    if (!on_) {
        if (wasOn)
            clearAll();
        idle_.stop();
        pending_.clear();
        return;
    }
    pending_.clear();
    queueVisibleLines();
    sweep_ = 0;
    idle_.start();
}

bool LiveSpelling::finished() const {
    return !on_ || (pending_.empty() && sweep_ >= editor_.send(Sci::SCI_GETLENGTH));
}

// Wrapped or folded lines make screen lines and document lines differ, hence the conversion. The
// count goes past the complete lines, to take in one that is partly in sight at the bottom.
void LiveSpelling::queueVisibleLines() {
    const long first =
        editor_.send(Sci::SCI_DOCLINEFROMVISIBLE, editor_.send(Sci::SCI_GETFIRSTVISIBLELINE));
    const long last =
        editor_.send(Sci::SCI_DOCLINEFROMVISIBLE, editor_.send(Sci::SCI_GETFIRSTVISIBLELINE) +
                                                      editor_.send(Sci::SCI_LINESONSCREEN) + 1);
    const long start = editor_.send(Sci::SCI_POSITIONFROMLINE, first);
    const long end = editor_.send(Sci::SCI_GETLINEENDPOSITION, last);
    if (start >= 0 && end > start)
        pending_.push_back({start, end});
}

void LiveSpelling::textChanging(const TextChange& change) {
    if (!on_)
        return;
    const bool insertion = change.insertion;
    const long position = change.position;
    const long length = change.length;
    // Positions after the change move with the text.
    const auto follow = [&](long& at) {
        // A place right at the change stays put, so text inserted where the sweep stands is still
        // ahead of it. With a change at 40, a place at 100 moves to 105 when 5 bytes are inserted,
        // and to 40 when 80 are deleted.
        if (at <= position)
            return;
        at = insertion ? at + length : std::max<long>(position, at - length);
    };
    for (Range& range : pending_) {
        follow(range.start);
        follow(range.end);
    }
    follow(sweep_);
    if (length > kLargestQueuedEdit) {
        sweep_ = std::min<long>(sweep_, position);
        queueVisibleLines();
    } else {
        // The lines are found once the change is made; a range's start is moved back to a
        // line's start then.
        pending_.push_back({position, position + (insertion ? length : 0)});
    }
    idle_.start();
}

WordScope LiveSpelling::scope() const {
    return window_.isHtml() ? WordScope::TextOnly : WordScope::Prose;
}

// A line of a page may begin inside markup, where a scan would take attributes for text, so for
// HTML the line's start is only what pageScanStart works from.
long LiveSpelling::scanStart(long position) const {
    const long line = editor_.send(Sci::SCI_LINEFROMPOSITION, position);
    const long start = editor_.send(Sci::SCI_POSITIONFROMLINE, line);
    if (!window_.isHtml())
        return start;
    return pageScanStart(window_.textControl(), start);
}

// The loop comes round again only when a piece ends before anything in it could be measured. From
// 4096 bytes the piece doubles four times to 65536, after which the run is passed over.
long LiveSpelling::checkFrom(long start, long bytes, Speller& speller, WordScope scope) {
    const long length = editor_.send(Sci::SCI_GETLENGTH);
    const TextEncoding encoding = editor_.encoding();
    while (start < length) {
        const long end = std::min(length, start + bytes);
        const std::string_view text = editor_.bytes(start, end);
        if (!text.data())
            return length;
        // A word cut off by the end of the piece is finished only if the document ends there too;
        // otherwise it is left for the next call.
        MisspelledScan scan = findMisspelledWords(text, end == length, scope, speller, encoding);
        keepCheckedWords(start, scan);
        if (scan.scanned == 0 && end < length) {
            // A word longer than the piece: look at twice as much, up to a length no word has;
            // a run longer than that is no word, or a script or style, and is passed over whole.
            if (bytes < kLongestWordBytes) {
                bytes *= 2;
                continue;
            }
            const long passed = pieceEnd(window_.textControl(), start, scope);
            editor_.send(Sci::SCI_SETINDICATORCURRENT, misspelling_);
            // Marks set before the run grew this long would otherwise stay.
            editor_.send(Sci::SCI_INDICATORCLEARRANGE, start, passed - start);
            return passed;
        }
        underline(start, scan);
        // Going on by at least one byte keeps the loops in slice() from standing still when
        // nothing was scanned at the end of the text.
        return start + std::max(scan.scanned, 1L);
    }
    return length;
}

// In a stylesheet or a script only the words of comments and strings are checked.
void LiveSpelling::keepCheckedWords(long start, MisspelledScan& scan) {
    const DocumentKind kind = window_.documentKind();
    if (!spellChecksOnlyCommentsAndStrings(kind))
        return;
    // A word is judged by the style of its first byte. This comes before underline(), so a word
    // that is no longer in a comment or string loses its mark.
    std::erase_if(scan.words, [&](const MisspelledWord& word) {
        return !maySpellCheckStyle(kind, window_.styleAt(start + word.start));
    });
}

// Marks are set again only where they change: setting them redraws their lines.
void LiveSpelling::underline(long start, const MisspelledScan& scan) {
    if (underlinedIn(start, start + scan.scanned) == scan.words)
        return;
    // Clearing ends where the scan did: marks beyond it belong to words not yet looked at again.
    editor_.send(Sci::SCI_SETINDICATORCURRENT, misspelling_);
    editor_.send(Sci::SCI_INDICATORCLEARRANGE, start, scan.scanned);
    for (const MisspelledWord& word : scan.words)
        editor_.send(Sci::SCI_INDICATORFILLRANGE, start + word.start, word.length);
}

void LiveSpelling::slice() {
    if (!on_)
        return;
    Speller& speller = spelling_.spellerFor(&window_);
    const long length = editor_.send(Sci::SCI_GETLENGTH);
    QElapsedTimer clock;
    clock.start();
    // The newest range is taken first, so the latest edit or scroll is served before older ones.
    // The clock is read between pieces only, so a slice can run over by the length of one piece.
    while (!pending_.empty() && clock.nsecsElapsed() < kSliceNs) {
        Range range = pending_.back();
        pending_.pop_back();
        // A range put back below is already aligned. Aligning it again would move its start back
        // to the start of the line, and a line longer than one piece would never be finished.
        if (!range.aligned) {
            range.start = scanStart(std::min(range.start, length));
            range.end =
                editor_.send(Sci::SCI_GETLINEENDPOSITION,
                             editor_.send(Sci::SCI_LINEFROMPOSITION, std::min(range.end, length)));
        }
        // A range of 40 bytes is read with its slack as 168; one of 10000 is read 4096 at a time,
        // and its rest goes back on the end of the list to be taken next.
        const long at =
            checkFrom(range.start, std::min(kChunkBytes, range.end - range.start + kChunkSlack),
                      speller, scope());
        if (at < range.end)
            pending_.push_back({at, range.end, true});
    }
    // The sweep waits until no range is pending, and also goes over text that was checked as a
    // range.
    while (pending_.empty() && sweep_ < length && clock.nsecsElapsed() < kSliceNs)
        sweep_ = checkFrom(sweep_, kChunkBytes, speller, scope());
    if (!finished())
        idle_.start();
}

void LiveSpelling::clearAll() {
    editor_.send(Sci::SCI_SETINDICATORCURRENT, misspelling_);
    editor_.send(Sci::SCI_INDICATORCLEARRANGE, 0, editor_.send(Sci::SCI_GETLENGTH));
}

std::vector<MisspelledWord> LiveSpelling::underlined() const {
    return underlinedIn(0, editor_.send(Sci::SCI_GETLENGTH));
}

// Steps from one change of the indicator to the next, over marked and bare runs in turn. A run is
// cut to the bounds: from 100 on, a mark from 95 to 108 gives start 0 and length 8. underline()
// relies on this form to compare with a scan.
std::vector<MisspelledWord> LiveSpelling::underlinedIn(long start, long end) const {
    std::vector<MisspelledWord> words;
    for (long at = start; at < end;) {
        const long next = editor_.send(Sci::SCI_INDICATOREND, misspelling_, at);
        if (editor_.send(Sci::SCI_INDICATORVALUEAT, misspelling_, at) != 0)
            words.push_back({at - start, std::min(next, end) - at});
        // An end that is not beyond at would repeat the loop forever.
        if (next <= at)
            break;
        at = next;
    }
    return words;
}

void LiveSpelling::addMenuEntries(QMenu& menu, QAction* before, long position) {
    if (!on_ || position < 0 ||
        editor_.send(Sci::SCI_INDICATORVALUEAT, misspelling_, position) == 0)
        return;
    const long start = editor_.send(Sci::SCI_INDICATORSTART, misspelling_, position);
    const long end = editor_.send(Sci::SCI_INDICATOREND, misspelling_, position);
    // word keeps the bytes as written, which replaceWord compares with the text; the speller gets
    // lookedUp, in which references and soft hyphens are resolved.
    const std::string word = window_.textControl().textRange(start, end - start);
    const TextEncoding encoding = editor_.encoding();
    const std::string lookedUp = lookedUpWord(scope(), word, encoding);
    Speller& speller = spelling_.spellerFor(&window_);
    const std::vector<std::string> suggestions = speller.suggest(lookedUp, encoding);
    for (const std::string& suggestion : suggestions) {
        auto* replace = new QAction(qs(suggestion, encoding), &menu);
        connect(replace, &QAction::triggered, this,
                [this, start, word, suggestion] { replaceWord(start, word, suggestion); });
        menu.insertAction(before, replace);
    }
    if (suggestions.empty()) {
        auto* none = new QAction(QStringLiteral("(No Suggestions)"), &menu);
        none->setEnabled(false);
        menu.insertAction(before, none);
    }
    menu.insertSeparator(before);
    auto* add = new QAction(QStringLiteral("Add to Dictionary"), &menu);
    add->setObjectName(QStringLiteral("AddToDictionary"));
    // The speller is asked for again when the item is chosen, so no reference to it is held while
    // the menu is open.
    connect(add, &QAction::triggered, this, [this, lookedUp, encoding] {
        spelling_.addWord(spelling_.spellerFor(&window_), lookedUp, encoding);
    });
    menu.insertAction(before, add);
    auto* ignore = new QAction(QStringLiteral("Ignore All"), &menu);
    ignore->setObjectName(QStringLiteral("IgnoreAll"));
    connect(ignore, &QAction::triggered, this,
            [this, lookedUp, encoding] { spelling_.ignoreAll(lookedUp, encoding); });
    menu.insertAction(before, ignore);
}

void LiveSpelling::replaceWord(long start, const std::string& word,
                               const std::string& replacement) {
    TextControl& text = window_.textControl();
    // The menu may have stayed open while the text changed: only the word it was for is replaced.
    if (text.textRange(start, static_cast<long>(word.size())) != word)
        return;
    UndoStep step(text);
    text.setSelStart(start);
    text.setSelLength(static_cast<long>(word.size()));
    text.setSelText(replacement);
}

} // namespace quillet
