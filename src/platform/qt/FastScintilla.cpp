/*
 * Converts between Scintilla's byte positions and character offsets, and tells assistive
 * technologies about changes and caret moves. Scintilla's notice before a change leads to
 * changeBegins, which emits textChanging whoever listens and, if an assistive technology does,
 * keeps the change in pending_. The kept change is announced when the next one begins, when the
 * caret is reported or when the zero timer fires, whichever comes first. By then inserted text can
 * be read from the document, and the listener hears of the change before the caret position that
 * follows from it.
 */
#include "platform/qt/FastScintilla.h"

#include "platform/qt/FastScintillaAccessible.h"
#include "platform/qt/QtText.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr int kBeforeChange =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

} // namespace

FastScintilla::FastScintilla(QWidget* parent) : QsciScintilla(parent) {
    // The library installed its accessibility factory as the first widget was built; the one
    // installed last is asked first, so this widget gets the accessible of its own.
    static const bool factoryInstalled = [] {
        // The initialiser of a static runs once, so later widgets do not install the factory
        // again.
        QAccessible::installFactory(accessibleForFastScintilla);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Only the notices sent before a change: those after it make the library's accessibility
    // layer count characters and convert the inserted text, a whole file's on opening.
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(kBeforeChange));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length) {
                changeBegins(type, position, length);
            });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &FastScintilla::reportCaret);
    pendingReport_.setSingleShot(true);
    pendingReport_.setInterval(0);
    connect(&pendingReport_, &QTimer::timeout, this, &FastScintilla::reportPendingChange);
}

void FastScintilla::ensureCharacterIndex() const {
    // Scintilla counts the allocations of an index, so one is asked for only when there is none.
    // Scintilla then keeps it up to date through edits.
    if (!(SendScintilla(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF32))
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX,
                      static_cast<unsigned long>(SC_LINECHARACTERINDEX_UTF32));
}

// Adds the characters before the line, taken from the index, to those counted within it. If the
// line starts at character 10 and the position lies after "éa", 3 bytes in, the result is 10 + 2 =
// 12. In the 8-bit mode a byte is a character.
int FastScintilla::characterOffset(long position) const {
    if (!isUtf8())
        return static_cast<int>(position);
    ensureCharacterIndex();
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return static_cast<int>(
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                      static_cast<long>(SC_LINECHARACTERINDEX_UTF32)) +
        SendScintilla(SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), position));
}

int FastScintilla::characterCount() const {
    return characterOffset(SendScintilla(SCI_GETLENGTH));
}

long FastScintilla::characterPosition(int offset) const {
    const long length = SendScintilla(SCI_GETLENGTH);
    if (!isUtf8())
        return std::clamp(static_cast<long>(offset), 0L, length);
    if (offset <= 0)
        return 0;
    if (offset >= characterCount())
        return length;
    // The way back: offset 12 on a line that starts at character 10 leaves 2 characters to step
    // over from the line's first byte.
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset),
                                    static_cast<long>(SC_LINECHARACTERINDEX_UTF32));
    const long lineOffset =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                      static_cast<long>(SC_LINECHARACTERINDEX_UTF32));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return SendScintilla(SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart),
                         offset - lineOffset);
}

QString FastScintilla::textBetween(long start, long end) const {
    if (end <= start)
        return {};
    // The pointer leads into Scintilla's own buffer and holds only until the text changes, so the
    // bytes are decoded at once.
    const auto* bytes = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    const auto size = static_cast<qsizetype>(end - start);
    return qs(std::string_view(bytes, static_cast<size_t>(size)), textEncoding());
}

void FastScintilla::changeBegins(int type, long position, long length) {
    if (!(type & kBeforeChange))
        return;
    const bool insertion = type & SC_MOD_BEFOREINSERT;
    emit textChanging(TextChange{insertion, position, length});
    // The kept change's positions fit the text as it stands now, so it must be reported before
    // this change shifts them.
    reportPendingChange();
    if (!assistiveTechnologyListens())
        return;
    // Removed text can be read only now. Inserted text is not in the document yet, so its length
    // is kept and the text is read later.
    pending_ = PendingChange{insertion, position, length, characterOffset(position),
                             insertion ? QString() : textBetween(position, position + length)};
    pendingReport_.start();
}

void FastScintilla::reportPendingChange() {
    if (!pending_)
        return;
    const PendingChange change = std::move(*pending_);
    // A moved-from optional still holds a value; emptying it before announcing keeps the change
    // from being told twice.
    pending_.reset();
    if (change.insertion) {
        QAccessibleTextInsertEvent event(
            this, change.offset, textBetween(change.position, change.position + change.length));
        announce(event);
    } else {
        QAccessibleTextRemoveEvent event(this, change.offset, change.removed);
        announce(event);
    }
}

void FastScintilla::reportCaret() {
    if (!assistiveTechnologyListens())
        return;
    reportPendingChange();
    const int caret = characterOffset(SendScintilla(SCI_GETCURRENTPOS));
    // SCN_UPDATEUI also comes when the caret has not moved, for instance on scrolling.
    if (caret == reportedCaret_)
        return;
    reportedCaret_ = caret;
    QAccessibleTextCursorEvent event(this, caret);
    announce(event);
}

bool FastScintilla::assistiveTechnologyListens() const {
    return QAccessible::isActive();
}

void FastScintilla::announce(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
}

} // namespace quillet
