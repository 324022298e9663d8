/*
 * Drives Scintilla's multiple selections through raw messages. The selections live in the editor
 * itself, so a Caret is just a snapshot that goes stale once the text or the selections change. A
 * replacement therefore reads all selections first, settles their order, then reads each one again
 * by its index just before editing it. The editor has to be set up by allowSeveralCarets for
 * several selections to be kept and typed into.
 */
#include "platform/qt/SeveralCarets.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

long send(const Sci& editor, unsigned int message, unsigned long w = 0, long l = 0) {
    return editor.SendScintilla(message, w, l);
}

struct Caret {
    long anchor;
    long caret;
    long virtualSpace;

    // The caret may stand before its anchor, as after selecting backwards, so edits use start and
    // end.
    long start() const { return std::min(anchor, caret); }
    long end() const { return std::max(anchor, caret); }
};

Caret caretOf(const Sci& editor, long n) {
    const auto index = static_cast<unsigned long>(n);
    return {send(editor, Sci::SCI_GETSELECTIONNANCHOR, index),
            send(editor, Sci::SCI_GETSELECTIONNCARET, index),
            send(editor, Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, index)};
}

// A column selection as plain selections of its own, which edits move like any other.
void unfoldColumn(Sci& editor, std::vector<Caret>& carets) {
    // The first selection is set, which drops the column selection, and the others are added to
    // it. That is why the carets must have been read beforehand.
    for (std::size_t n = 0; n < carets.size(); ++n) {
        const Caret& c = carets[n];
        if (n == 0)
            send(editor, Sci::SCI_SETSELECTION, static_cast<unsigned long>(c.caret), c.anchor);
        else
            send(editor, Sci::SCI_ADDSELECTION, static_cast<unsigned long>(c.caret), c.anchor);
        send(editor, Sci::SCI_SETSELECTIONNCARETVIRTUALSPACE, n, c.virtualSpace);
        send(editor, Sci::SCI_SETSELECTIONNANCHORVIRTUALSPACE, n, c.virtualSpace);
    }
}

} // namespace

void allowSeveralCarets(Sci& editor) {
    send(editor, Sci::SCI_SETMULTIPLESELECTION, 1);
    send(editor, Sci::SCI_SETADDITIONALSELECTIONTYPING, 1);
    send(editor, Sci::SCI_SETMULTIPASTE, Sci::SC_MULTIPASTE_EACH);
    send(editor, Sci::SCI_SETRECTANGULARSELECTIONMODIFIER, Sci::SCMOD_ALT);
    // Only column selections may reach into virtual space, the columns past a line's end that hold
    // no bytes.
    send(editor, Sci::SCI_SETVIRTUALSPACEOPTIONS, Sci::SCVS_RECTANGULARSELECTION);
}

long selectionCount(const Sci& editor) {
    return send(editor, Sci::SCI_GETSELECTIONS);
}

// The pieces must not be empty: when their count differs from the selections', the first piece
// goes everywhere.
void replaceEverySelection(Sci& editor, const std::vector<std::string>& pieces) {
    const long count = selectionCount(editor);
    std::vector<Caret> carets;
    for (long n = 0; n < count; ++n)
        carets.push_back(caretOf(editor, n));
    if (send(editor, Sci::SCI_SELECTIONISRECTANGLE))
        unfoldColumn(editor, carets);
    std::vector<long> order(carets.size());
    for (std::size_t n = 0; n < order.size(); ++n)
        order[n] = static_cast<long>(n);
    // Scintilla numbers selections in its own order, not the text's. After the sort, order[k] is
    // the index of the k-th selection in the text, the one that gets pieces[k].
    std::sort(order.begin(), order.end(),
              [&carets](long a, long b) { return carets[a].start() < carets[b].start(); });
    send(editor, Sci::SCI_BEGINUNDOACTION);
    // From the last to the first, so a replacement moves none of those still to come.
    for (std::size_t k = order.size(); k-- > 0;) {
        const long n = order[k];
        const Caret now = caretOf(editor, n);
        std::string piece = pieces.size() == carets.size() ? pieces[k] : pieces.front();
        // A caret 3 columns past the line's end with the piece "ab" inserts three spaces and then
        // "ab".
        if (now.start() == now.end() && now.virtualSpace > 0)
            piece.insert(0, static_cast<std::size_t>(now.virtualSpace), ' ');
        send(editor, Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(now.start()), now.end());
        editor.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(piece.size()),
                             piece.data());
        // Counted in bytes: a selection from 10 to 14 replaced by 6 bytes leaves its caret at 16.
        const long after = now.start() + static_cast<long>(piece.size());
        const auto index = static_cast<unsigned long>(n);
        // The spaces are real text now, so virtual space left here would push the caret too far
        // right.
        send(editor, Sci::SCI_SETSELECTIONNCARETVIRTUALSPACE, index, 0);
        send(editor, Sci::SCI_SETSELECTIONNANCHORVIRTUALSPACE, index, 0);
        send(editor, Sci::SCI_SETSELECTIONNANCHOR, index, after);
        send(editor, Sci::SCI_SETSELECTIONNCARET, index, after);
    }
    send(editor, Sci::SCI_ENDUNDOACTION);
}

void addCaret(Sci& editor, long position) {
    send(editor, Sci::SCI_ADDSELECTION, static_cast<unsigned long>(position), position);
}

void keepMainSelection(Sci& editor) {
    const auto main = static_cast<unsigned long>(send(editor, Sci::SCI_GETMAINSELECTION));
    const Caret kept = caretOf(editor, static_cast<long>(main));
    send(editor, Sci::SCI_SETSELECTION, static_cast<unsigned long>(kept.caret), kept.anchor);
}

void selectNextOccurrence(Sci& editor) {
    // The search for the next match runs in the target with the current search flags, so both are
    // set first.
    send(editor, Sci::SCI_TARGETWHOLEDOCUMENT);
    send(editor, Sci::SCI_SETSEARCHFLAGS, Sci::SCFIND_MATCHCASE);
    send(editor, Sci::SCI_MULTIPLESELECTADDNEXT);
}

} // namespace quillet
