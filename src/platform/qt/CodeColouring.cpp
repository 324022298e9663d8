/*
 * Colours CSS in the editor along two paths, chosen by the document's kind. In a stylesheet,
 * Scintilla's request for styles runs the CSS scan line by line, resuming from the state kept with
 * the line before. In a page, modification events keep the marks current and record how far back
 * styles have changed; a pass then finds the CSS ranges behind the HTML lexer and overwrites their
 * styles. That pass runs before a paint, on ensureStyled, or from the event loop, and it must
 * follow the lexer, whose styles tell it where CSS lies.
 */
#include "platform/qt/CodeColouring.h"

#include "code/CssScanner.h"
#include "code/CssStyle.h"
#include "code/LexerStyles.h"
#include "code/PageCss.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace quillet {

namespace ls = lexer_styles;
using Sci = QsciScintillaBase;

namespace {

// The HTML lexer starts again from the start of a line whose line end before it has one of
// these styles by going back to the start of the tag.
bool isTagStyle(int style) {
    switch (style) {
    case ls::kHtmlTag:
    case ls::kHtmlUnknownTag:
    case ls::kHtmlAttribute:
    case ls::kHtmlUnknownAttribute:
    case ls::kHtmlNumber:
    case ls::kHtmlDoubleString:
    case ls::kHtmlSingleString:
    case ls::kHtmlOther:
    case ls::kHtmlScript:
        return true;
    default:
        return false;
    }
}

// Lets the search for CSS ranges read the editor's current bytes and styles without copying the
// page.
class EditorPage final : public StyledPage {
public:
    explicit EditorPage(const QsciScintilla& editor) : editor_(editor) {}
    long length() const override { return editor_.SendScintilla(Sci::SCI_GETLENGTH); }
    unsigned char byteAt(long position) const override {
        return static_cast<unsigned char>(
            editor_.SendScintilla(Sci::SCI_GETCHARAT, static_cast<unsigned long>(position)));
    }
    int styleAt(long position) const override {
        // Scintilla gives the style byte as a signed char.
        return static_cast<int>(editor_.SendScintilla(Sci::SCI_GETSTYLEAT,
                                                      static_cast<unsigned long>(position))) &
               0xFF;
    }

private:
    const QsciScintilla& editor_;
};

} // namespace

CodeColouring::CodeColouring(QsciScintilla& editor) : QObject(&editor), editor_(editor) {
    connect(&editor_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length) {
                modified(position, type, length);
            });
    connect(&editor_, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int position) {
        if (kind_ == DocumentKind::Css)
            styleStylesheet(position);
    });
    // A scroll area's paint events go to its viewport, so the filter has to sit there and not on
    // the editor.
    editor_.viewport()->installEventFilter(this);
}

long CodeColouring::send(unsigned int message, unsigned long w, long l) const {
    return editor_.SendScintilla(message, w, l);
}

std::string CodeColouring::textRange(long start, long length) const {
    const long end = std::min(send(Sci::SCI_GETLENGTH), start + length);
    if (end <= start)
        return {};
    // One byte more than the text, for the NUL that Scintilla writes after it; pop_back takes it
    // off again. Asking for 20 bytes at 10 in a text of 15 reads 5 into a buffer of 6.
    std::string text(static_cast<size_t>(end - start) + 1, '\0');
    editor_.SendScintilla(Sci::SCI_GETTEXTRANGE, start, end, text.data());
    text.pop_back();
    return text;
}

void CodeColouring::setKind(DocumentKind kind) {
    kind_ = kind;
    if (kind_ == DocumentKind::Html)
        send(Sci::SCI_SETMODEVENTMASK,
             static_cast<unsigned long>(send(Sci::SCI_GETMODEVENTMASK) | Sci::SC_MOD_CHANGESTYLE));
    documentReplaced();
}

void CodeColouring::documentReplaced() {
    // Nothing is marked as changed, yet with cssDone_ at 0 the next pass looks at the page from
    // its start.
    dirtyFrom_ = -1;
    cssDone_ = 0;
    marks_.reset(kind_ == DocumentKind::Html ? textRange(0, send(Sci::SCI_GETLENGTH))
                                             : std::string());
}

void CodeColouring::modified(int position, int type, int length) {
    if (kind_ != DocumentKind::Html)
        return;
    // These events come before the text changes, so the marks are told of the edit while the old
    // bytes are still in place. The styled CSS then counts only up to the edit, as everything
    // after it moves.
    if (type & Sci::SC_MOD_BEFOREINSERT)
        marks_.inserting(position, length);
    if (type & Sci::SC_MOD_BEFOREDELETE)
        marks_.deleting(position, length);
    if (type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))
        cssDone_ = std::min<long>(cssDone_, position);
    // The pass's own styling raises this event too; without restyling_ it would be taken for the
    // lexer's work and queue another pass.
    if (!(type & Sci::SC_MOD_CHANGESTYLE) || restyling_)
        return;
    dirtyFrom_ = dirtyFrom_ < 0 ? position : std::min<long>(dirtyFrom_, position);
    // Styling that no paint asked for (a lexer run for a command) is followed up as soon as the
    // event loop turns.
    if (!passQueued_) {
        // One lexer run can raise many of these events; the flag folds them into a single queued
        // pass, which clears it.
        passQueued_ = true;
        QMetaObject::invokeMethod(this, &CodeColouring::stylePageCss, Qt::QueuedConnection);
    }
}

bool CodeColouring::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == editor_.viewport() &&
        kind_ == DocumentKind::Html)
        beforePaint();
    return QObject::eventFilter(watched, event);
}

void CodeColouring::ensureStyled(long position) {
    const long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    // One past the line's end takes in its first line-end byte. On the last line this lies beyond
    // the text, hence the limit when colouring is asked for.
    const long end = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)) + 1;
    const long styled = send(Sci::SCI_GETENDSTYLED);
    if (styled < end) {
        const long from = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(styled));
        send(Sci::SCI_COLOURISE,
             static_cast<unsigned long>(
                 send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(from))),
             std::min(end, send(Sci::SCI_GETLENGTH)));
    }
    stylePageCss();
}

void CodeColouring::beforePaint() {
    // A page without marks has no CSS to find, so lexing is left to the paint itself.
    const auto marks = marks_.positions([this](long s, long n) { return textRange(s, n); });
    if (marks.empty())
        return;
    const long length = send(Sci::SCI_GETLENGTH);
    const long lastShown = send(Sci::SCI_DOCLINEFROMVISIBLE,
                                static_cast<unsigned long>(send(Sci::SCI_GETFIRSTVISIBLELINE) +
                                                           send(Sci::SCI_LINESONSCREEN) + 1));
    // Scintilla answers -1 for a line past the last one, and min keeps it: a negative shownEnd
    // means that the view reaches the end, so the text is styled to its full length.
    const long shownEnd = std::min(
        length, send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastShown + 1)));
    const long styled = send(Sci::SCI_GETENDSTYLED);
    if (styled < shownEnd || shownEnd < 0) {
        // Lexing starts at a line's start, so the partly styled line is done again from there.
        const long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(styled));
        send(Sci::SCI_COLOURISE,
             static_cast<unsigned long>(
                 send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line))),
             shownEnd < 0 ? length : shownEnd);
    }
    stylePageCss();
}

void CodeColouring::stylePageCss() {
    passQueued_ = false;
    if (kind_ != DocumentKind::Html)
        return;
    const long styled = send(Sci::SCI_GETENDSTYLED);
    // Bytes the lexer styled as they were styled before tell no change (CSS is the lexer's
    // default text): what it styled past the CSS done so far is done too, up to where it stopped.
    long from = dirtyFrom_ < 0 ? cssDone_ : std::min(dirtyFrom_, cssDone_);
    // With cssDone_ at 800, a change at 300 and styles up to 1000, the pass covers 300 to 1000 and
    // cssDone_ becomes 1000. Both fields are settled before the early return, so a page without
    // CSS moves on too.
    const long to = styled;
    dirtyFrom_ = -1;
    cssDone_ = std::max(from, to);
    const auto& marks = marks_.positions([this](long s, long n) { return textRange(s, n); });
    if (marks.empty() || from >= to)
        return;
    // Back to where the HTML lexer started: a style attribute may begin lines before.
    const EditorPage page(editor_);
    from = send(Sci::SCI_POSITIONFROMLINE,
                static_cast<unsigned long>(
                    send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from))));
    while (from > 0 && isTagStyle(page.styleAt(from - 1)))
        from = send(Sci::SCI_POSITIONFROMLINE,
                    static_cast<unsigned long>(
                        send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from - 1))));
    restyling_ = true;
    for (const PageCssRange& range : pageCssRanges(page, marks, from, to))
        restylePageCss(from, to, range);
    // Restyling moved the end of the styled text back; the HTML lexer has styled up to here.
    send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(styled), 0);
    restyling_ = false;
}

void CodeColouring::restylePageCss(long from, long to, const PageCssRange& range) {
    const long start = std::max(from, range.begin);
    const long end = std::min(to, range.end);
    if (start >= end)
        return;
    // The scan begins at the range's start even when only a later part is to be styled, because
    // its state there depends on the CSS before.
    const auto* bytes = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER,
                                                           static_cast<unsigned long>(range.begin),
                                                           range.end - range.begin));
    const std::string_view css(bytes, static_cast<size_t>(range.end - range.begin));
    // scanned counts from range.begin, old and fresh from start. For a range of 100 to 180 clipped
    // to 120 to 150, byte 125 is scanned[25], fresh[5] and the pair old[10], old[11].
    std::vector<unsigned char> scanned(static_cast<size_t>(end - range.begin));
    styleCss(css, 0, scanned.size(), range.start, scanned.data());
    // Styled text comes as a character byte and a style byte in turn, closed by two NULs.
    std::string old(2 * static_cast<size_t>(end - start) + 2, '\0');
    editor_.SendScintilla(Sci::SCI_GETSTYLEDTEXT, start, end, old.data());
    std::vector<char> fresh(static_cast<size_t>(end - start));
    long first = -1;
    long last = -1;
    for (long at = start; at < end; ++at) {
        const auto k = static_cast<size_t>(at - start);
        const char byte = old[2 * k];
        const char was = old[2 * k + 1];
        // Line ends keep the HTML lexer's style, which it reads when it starts again.
        fresh[k] =
            byte == '\r' || byte == '\n'
                ? was
                : static_cast<char>(kPageCssBase + scanned[static_cast<size_t>(at - range.begin)]);
        // Only the span from the first to the last differing byte is written back, so a pass that
        // changes nothing causes no style event or repaint.
        if (fresh[k] != was) {
            first = first < 0 ? at : first;
            last = at;
        }
    }
    if (first < 0)
        return;
    send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(first), 0);
    editor_.SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<uintptr_t>(last - first + 1),
                          fresh.data() + (first - start));
}

void CodeColouring::styleStylesheet(long upTo) {
    const long length = send(Sci::SCI_GETLENGTH);
    const long firstLine =
        send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(send(Sci::SCI_GETENDSTYLED)));
    const long lastLine = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(upTo));
    const long start = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    // The end includes the line break: it is the next line's start, or the text's end when there
    // is no next line.
    const auto lineEnd = [this, length](long line) {
        const long next = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
        return next < 0 ? length : next;
    };
    const long end = lineEnd(lastLine);
    if (end <= start)
        return;
    const auto* bytes = reinterpret_cast<const char*>(
        send(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), length - start));
    // The view runs to the end of the text, beyond the lines being styled, so the scan can look
    // ahead.
    const std::string_view text(bytes, static_cast<size_t>(length - start));
    std::vector<unsigned char> styles(static_cast<size_t>(end - start));
    // Resuming needs the state stored for the preceding line; the first line starts from the
    // default state.
    CssState state =
        firstLine > 0 ? CssState::unpack(static_cast<int>(
                            send(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(firstLine - 1))))
                      : CssState{};
    for (long line = firstLine; line <= lastLine; ++line) {
        const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const int depth = state.depth;
        state = styleCss(text, static_cast<size_t>(lineStart - start),
                         static_cast<size_t>(lineEnd(line) - start), state,
                         styles.data() + (lineStart - start));
        send(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(line), state.pack());
        // A line's level is its depth at the start, and it heads a fold if it ends deeper. "a {"
        // at depth 0 is a header at the base level; the lines after it, with the closing "}", are
        // one level deeper.
        const int header = state.depth > depth ? Sci::SC_FOLDLEVELHEADERFLAG : 0;
        // Level numbers have 12 bits, up to 4095, with flags above them. The base of 1024 plus
        // 3000 stays below that, however deep the nesting.
        send(Sci::SCI_SETFOLDLEVEL, static_cast<unsigned long>(line),
             (Sci::SC_FOLDLEVELBASE + std::min(depth, 3000)) | header);
    }
    // Writing the styles moves Scintilla's end of styled text to end, which answers its request.
    send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(start), 0);
    editor_.SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<uintptr_t>(end - start),
                          reinterpret_cast<const char*>(styles.data()));
}

} // namespace quillet
