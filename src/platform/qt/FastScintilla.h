#pragma once

#include "platform/TextEncoding.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QString>
#include <QTimer>

#include <optional>

namespace quillet {

// A change of the text about to be made: bytes put in at position, or taken out from there.
struct TextChange {
    bool insertion = false;
    long position = 0;
    long length = 0;
};

// QScintilla whose work per key, per caret move and per paint does not grow with the length of
// the text. The library's own accessibility layer counts the characters from the start of the
// document for every change and every caret update, whether or not anyone listens; this widget
// takes its place: character offsets come from Scintilla's line character index, and the
// insert, remove and caret events are sent only while an assistive technology listens.
// QsciScintilla::textChanged is not emitted: textChanging stands for it.
class FastScintilla : public QsciScintilla {
    Q_OBJECT
public:
    explicit FastScintilla(QWidget* parent = nullptr);

    // The character offset of a byte position, as assistive technologies count: one for each
    // UTF-8 sequence or stray byte.
    int characterOffset(long position) const;
    // The byte position of a character offset, clamped to the text.
    long characterPosition(int offset) const;
    int characterCount() const;
    // The bytes [start, end) as text.
    QString textBetween(long start, long end) const;
    // How the bytes stand for characters: UTF-8, or Windows-1252 in the 8-bit mode.
    TextEncoding textEncoding() const {
        return isUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    }

signals:
    // Every change of the text, typed or made by a command, as it begins.
    void textChanging(const quillet::TextChange& change);

protected:
    // Whether an assistive technology listens, and how it is told: tests stand in for one.
    virtual bool assistiveTechnologyListens() const;
    virtual void announce(QAccessibleEvent& event);

private:
    struct PendingChange {
        bool insertion;
        long position;
        long length;
        int offset;
        QString removed;
    };

    void ensureCharacterIndex() const;
    void changeBegins(int type, long position, long length);
    void reportPendingChange();
    void reportCaret();

    // A change is reported once it is complete: when the next one begins or the event loop turns.
    std::optional<PendingChange> pending_;
    QTimer pendingReport_;
    int reportedCaret_ = -1;
};

} // namespace quillet
