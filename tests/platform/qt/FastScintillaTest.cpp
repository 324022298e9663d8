/*
 * Drives real edit controls through Scintilla messages, key events and Qt's accessibility
 * interfaces, and compares what these routes report. Scintilla positions count bytes, while
 * characterOffset, characterPosition and the accessible text interface count characters, so the
 * same place often has two numbers here. Scintilla's own count from the start of the text serves
 * as the reference for offsets. A subclass that records announcements plays the part of a
 * listening assistive technology, and the event loop has to turn before some announcements arrive.
 */
#include "platform/qt/FastScintilla.h"
#include "platform/qt/FastScintillaAccessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <ostream>

#include <string>
#include <vector>

namespace quillet {
namespace {

using namespace std::string_literals;
using Sci = QsciScintillaBase;

// Replaces the whole text. The length is passed along, so NUL bytes inside the text get through.
// On an empty control the clearing changes nothing, so a first call counts as one change.
void setBytes(FastScintilla& editor, const std::string& bytes) {
    editor.SendScintilla(Sci::SCI_CLEARALL);
    editor.SendScintilla(Sci::SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.data());
}

// Works on byte positions: equal start and end insert, and empty bytes delete.
void replaceBytes(FastScintilla& editor, long start, long end, const std::string& bytes) {
    editor.SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(start), end);
    editor.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()),
                         bytes.data());
}

// A key that types text, as a keyboard layout delivers it.
void typeText(QWidget& widget, const QString& text) {
    // The key code says nothing here, so the control has to take the character from the event's
    // text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
}

// Sends a key without text, for keys such as Delete that act by their code. sendEvent returns only
// after the widget has handled the event, so the effect can be checked on the next line.
void pressKey(QWidget& widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// Every kind of character the control shows: ASCII, two-, three- and four-byte UTF-8, stray and
// cut-off sequences, NUL, and each kind of line break.
const std::string kMixedText = "ab\xc3\xa9\r\n\xe2\x82\xac\xf0\x9f\x98\x80\xff z\r"
                               "\xe2\x82\n\0q\r\n\r\n\xc3"s;

// The offsets an assistive technology was given before: counted from the start of the text.
void expectOffsetsCountedFromTheStart(const FastScintilla& editor) {
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    // Takes every byte position, also those inside a character and the one at the very end. A
    // failing ASSERT leaves only this helper, and the calling test goes on.
    for (long position = 0; position <= length; ++position)
        ASSERT_EQ(editor.characterOffset(position),
                  editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, 0UL, position))
            << "at byte " << position;
    const int count = editor.characterCount();
    ASSERT_EQ(count, editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, 0UL, length));
    // The offset equal to count is valid too and stands for the end of the text.
    for (int offset = 0; offset <= count; ++offset)
        ASSERT_EQ(editor.characterPosition(offset),
                  editor.SendScintilla(Sci::SCI_POSITIONRELATIVE, 0UL, offset))
            << "at character " << offset;
}

TEST(FastScintilla, CharacterOffsetsMatchCountingFromTheStartThroughEdits) {
    FastScintilla editor;
    editor.setUtf8(true);
    setBytes(editor, kMixedText);
    expectOffsetsCountedFromTheStart(editor);

    // A replacement in byte positions. The edits run one after another on the same control, so
    // each range refers to the text the earlier ones left.
    struct Edit {
        const char* what;
        long start;
        long end;
        std::string bytes;
    };
    // Position 3 lies between the two bytes of é, and position 9 inside the € that the first edit
    // brought. The end of the last range is read before any edit runs; the four edits before it
    // add 9 and 2 bytes, remove 12 and add 1, so the text has that length again by then.
    const std::vector<Edit> edits = {
        {"lines inserted mid-line", 3, 3, "x\r\ny\xe2\x82\xac\nz"},
        {"a character split by a line break", 9, 9, "\r\n"},
        {"lines and multi-byte characters deleted", 2, 14, ""},
        {"a CR joined to the LF after it", 0, 0, "\r"},
        {"everything replaced", 0, editor.SendScintilla(Sci::SCI_GETLENGTH),
         "\xf0\x9f\x98\x80\r\n\xc3\xa9"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        replaceBytes(editor, std::min(edit.start, editor.SendScintilla(Sci::SCI_GETLENGTH)),
                     std::min(edit.end, editor.SendScintilla(Sci::SCI_GETLENGTH)), edit.bytes);
        expectOffsetsCountedFromTheStart(editor);
    }
    // Out of range, offsets clamp to the text.
    EXPECT_EQ(editor.characterPosition(-5), 0);
    // The last edit left 4 characters in 8 bytes, CR and LF counting as one each, so offset 9 has
    // to give position 8.
    EXPECT_EQ(editor.characterPosition(editor.characterCount() + 5),
              editor.SendScintilla(Sci::SCI_GETLENGTH));
}

TEST(FastScintilla, OneByteTextCountsBytes) {
    FastScintilla editor;
    editor.setUtf8(false);
    setBytes(editor, "caf\xe9\r\nx");
    // With UTF-8 off each byte is a character: three letters, 0xE9, CR, LF and x make 7.
    EXPECT_EQ(editor.characterCount(), 7);
    EXPECT_EQ(editor.characterOffset(4), 4);
    // Offset 9 lies past the end and clamps to 7.
    EXPECT_EQ(editor.characterPosition(9), 7);
    EXPECT_EQ(editor.textBetween(2, 4), QString::fromLatin1("f\xe9"));
}

TEST(FastScintilla, EveryChangeIsAnnouncedAsItBegins) {
    FastScintilla editor;
    editor.setUtf8(true);
    int changes = 0;
    std::string textWhenAnnounced;
    // The handler reads the text while the signal is being sent, which shows whether the change
    // has already been made.
    QObject::connect(&editor, &FastScintilla::textChanging, [&] {
        ++changes;
        textWhenAnnounced = editor.text().toStdString();
    });
    setBytes(editor, "abc");
    EXPECT_EQ(changes, 1);
    // Still empty at the signal, so the announcement came before "abc" went in.
    EXPECT_EQ(textWhenAnnounced, "");
    // Appending left the caret at the start, so the x goes in front of abc.
    typeText(editor, "x");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(editor.text().toStdString(), "xabc");
    // The caret stands after the x, so Delete takes the a, and the undo below puts it back as a
    // change of its own.
    pressKey(editor, Qt::Key_Delete);
    EXPECT_EQ(changes, 3);
    editor.SendScintilla(Sci::SCI_UNDO);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(editor.text().toStdString(), "xabc");
    // Moving the caret or selecting changes nothing.
    pressKey(editor, Qt::Key_Right);
    editor.SendScintilla(Sci::SCI_SELECTALL);
    EXPECT_EQ(changes, 4);
}

// Asks Qt for the accessible as an assistive technology would, and checks that the program's own
// class was chosen. Qt keeps the interface and owns it, so callers must not delete it or use it
// after the editor is gone.
QAccessibleTextInterface& textOf(FastScintilla& editor) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
    EXPECT_NE(dynamic_cast<FastScintillaAccessible*>(accessible), nullptr)
        << "the library's own accessible would count characters on every caret update";
    return *accessible->textInterface();
}

TEST(FastScintillaAccessible, ReadsTheTextByCharacterWordAndLine) {
    FastScintilla editor;
    editor.setUtf8(true);
    // "één woord" on the first line, "€uro 😀!" on the second.
    setBytes(editor, "\xc3\xa9\xc3\xa9n woord\r\n\xe2\x82\xac"
                     "uro \xf0\x9f\x98\x80!");
    QAccessibleTextInterface& text = textOf(editor);
    // Nine characters of "één woord", CR and LF make 11; "€uro 😀!" adds 7.
    EXPECT_EQ(text.characterCount(), 18);
    EXPECT_EQ(text.text(0, 3), QString::fromUtf8("\xc3\xa9\xc3\xa9n"));
    EXPECT_EQ(text.text(11, 15), QString::fromUtf8("\xe2\x82\xacuro"));

    // One read at, before or after an offset, with the text and the range of character offsets it
    // should give. Where there is nothing to read, the text is empty and both ends are -1.
    struct Case {
        const char* what;
        // A pointer to the member function lets one loop run all three kinds of read.
        QString (QAccessibleTextInterface::*read)(int, QAccessible::TextBoundaryType, int*,
                                                  int*) const;
        // In characters; -1 stands for the end of the text, and so reads the last line.
        int offset;
        QAccessible::TextBoundaryType boundary;
        const char* expected;
        int start;
        int end;
    };
    using T = QAccessibleTextInterface;
    const std::vector<Case> cases = {
        {"the character at", &T::textAtOffset, 11, QAccessible::CharBoundary, "\xe2\x82\xac", 11,
         12},
        {"a four-byte character", &T::textAtOffset, 16, QAccessible::CharBoundary,
         "\xf0\x9f\x98\x80", 16, 17},
        {"the word at", &T::textAtOffset, 1, QAccessible::WordBoundary, "\xc3\xa9\xc3\xa9n", 0, 3},
        {"between words, the word before", &T::textAtOffset, 8, QAccessible::WordBoundary, "woord",
         4, 9},
        {"the line at, with its break", &T::textAtOffset, 5, QAccessible::LineBoundary,
         "\xc3\xa9\xc3\xa9n woord\r\n", 0, 11},
        {"the last line", &T::textAtOffset, -1, QAccessible::LineBoundary,
         "\xe2\x82\xacuro \xf0\x9f\x98\x80!", 11, 18},
        {"the line before", &T::textBeforeOffset, 13, QAccessible::LineBoundary,
         "\xc3\xa9\xc3\xa9n woord\r\n", 0, 11},
        {"the line after", &T::textAfterOffset, 2, QAccessible::LineBoundary,
         "\xe2\x82\xacuro \xf0\x9f\x98\x80!", 11, 18},
        {"nothing after the last line", &T::textAfterOffset, 12, QAccessible::LineBoundary, "", -1,
         -1},
        {"nothing before the first line", &T::textBeforeOffset, 3, QAccessible::LineBoundary, "",
         -1, -1},
        {"the whole text", &T::textAtOffset, 4, QAccessible::NoBoundary,
         "\xc3\xa9\xc3\xa9n woord\r\n\xe2\x82\xacuro \xf0\x9f\x98\x80!", 0, 18},
        {"no sentences", &T::textAtOffset, 4, QAccessible::SentenceBoundary, "", -1, -1},
        {"an offset past the end", &T::textAtOffset, 19, QAccessible::CharBoundary, "", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither starts at -1, so the cases that expect -1 also prove that the call wrote both.
        int start = 0;
        int end = 0;
        EXPECT_EQ((text.*c.read)(c.offset, c.boundary, &start, &end),
                  QString::fromUtf8(c.expected));
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

// A control made inside a shown window, as a document window makes its own, is built while Qt
// already announces new widgets: the accessible Qt keeps for it must still be this one.
TEST(FastScintillaAccessible, IsTheOneOfAControlMadeInsideAWindow) {
    QWidget window;
    window.show();
    // The window is the parent and deletes the editor, so the test must not.
    auto* editor = new FastScintilla(&window);
    editor->show();
    // Lets the events of showing the new widget be handled first, since the accessible has to be
    // the right one after them.
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<FastScintillaAccessible*>(QAccessible::queryAccessibleInterface(editor)),
              nullptr);
}

TEST(FastScintillaAccessible, MovesTheCaretAndSelectionAndEditsByCharacters) {
    FastScintilla editor;
    editor.setUtf8(true);
    setBytes(editor, "\xc3\xa9t\xc3\xa9\r\nhiver");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
    QAccessibleTextInterface& text = textOf(editor);

    // Before character 3 stand é, t and é, which take 2 + 1 + 2 = 5 bytes.
    text.setCursorPosition(3);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETCURRENTPOS), 5);
    EXPECT_EQ(text.cursorPosition(), 3);
    EXPECT_EQ(text.selectionCount(), 0);

    // The first argument is the selection's index, the others are character offsets. Offset 1 is
    // byte 2; offset 7 comes after é, t, é, CR, LF, h and i, which is byte 9.
    text.setSelection(0, 1, 7);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETSELECTIONSTART), 2);
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETSELECTIONEND), 9);
    int start = 0;
    int end = 0;
    text.selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 7));
    EXPECT_EQ(text.selectionCount(), 1);
    // Dropping the selection leaves the caret at its end instead of moving it back to the start.
    text.removeSelection(0);
    EXPECT_EQ(text.selectionCount(), 0);
    EXPECT_EQ(text.cursorPosition(), 7);

    QAccessibleEditableTextInterface& editable = *accessible->editableTextInterface();
    editable.insertText(1, QString::fromUtf8("\xe2\x82\xac"));
    EXPECT_EQ(editor.text(), QString::fromUtf8("\xc3\xa9\xe2\x82\xact\xc3\xa9\r\nhiver"));
    // Characters 4 and 5 are now CR and LF, so the space joins the two lines.
    editable.replaceText(4, 6, QStringLiteral(" "));
    EXPECT_EQ(editor.text(), QString::fromUtf8("\xc3\xa9\xe2\x82\xact\xc3\xa9 hiver"));
    // Removes é and €, two characters but five bytes.
    editable.deleteText(0, 2);
    EXPECT_EQ(editor.text(), QString::fromUtf8("t\xc3\xa9 hiver"));

    EXPECT_TRUE(accessible->state().editable);
    editor.setReadOnly(true);
    EXPECT_TRUE(accessible->state().readOnly);
    // The same call that worked above must leave a read-only text as it is.
    editable.deleteText(0, 2);
    EXPECT_EQ(editor.text(), QString::fromUtf8("t\xc3\xa9 hiver"));
}

// What an assistive technology was told, in order.
struct Announcement {
    QAccessible::Event type;
    // Counted in characters: where the text changed, or where the caret stands.
    int offset;
    // The text inserted or removed; empty for a caret move.
    QString text;

    // Lets whole lists of announcements be compared with EXPECT_EQ.
    bool operator==(const Announcement&) const = default;
};

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as
// Announcement. Without it a failed comparison would not show readable events.
void PrintTo(const Announcement& a, std::ostream* out) {
    *out << "{event " << a.type << " at " << a.offset << ", \"" << a.text.toStdString() << "\"}";
}

// The edit control with an assistive technology listening, or not, that records what it hears.
class HeardScintilla : public FastScintilla {
public:
    // Read at each call of assistiveTechnologyListens, so a test can switch it after construction.
    bool listening = true;
    std::vector<Announcement> heard;

    // Leaves out caret moves, which typing and deleting cause as well and which would otherwise
    // stand between the text changes.
    std::vector<Announcement> textChanges() const {
        std::vector<Announcement> changes;
        for (const Announcement& a : heard)
            if (a.type != QAccessible::TextCaretMoved)
                changes.push_back(a);
        return changes;
    }

protected:
    bool assistiveTechnologyListens() const override { return listening; }

    // Records the event and does not pass it to the base class. The event type decides which cast
    // is valid, so it is looked at first; a type not listed here fails the test.
    void announce(QAccessibleEvent& event) override {
        switch (event.type()) {
        case QAccessible::TextInserted: {
            const auto& inserted = static_cast<QAccessibleTextInsertEvent&>(event);
            heard.push_back({event.type(), inserted.changePosition(), inserted.textInserted()});
            break;
        }
        case QAccessible::TextRemoved: {
            const auto& removed = static_cast<QAccessibleTextRemoveEvent&>(event);
            heard.push_back({event.type(), removed.changePosition(), removed.textRemoved()});
            break;
        }
        case QAccessible::TextCaretMoved:
            heard.push_back({event.type(),
                             static_cast<QAccessibleTextCursorEvent&>(event).cursorPosition(),
                             {}});
            break;
        default:
            ADD_FAILURE() << "unexpected event " << event.type();
        }
    }
};

TEST(FastScintillaAccessible, ListenersHearEachChangeOnceWithItsCharacterOffset) {
    HeardScintilla editor;
    editor.setUtf8(true);
    setBytes(editor, "\xc3\xa9t\xc3\xa9\r\nhi");
    editor.show();
    // The text was set before the control was shown, and is heard as a single insertion at 0 once
    // the event loop has turned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor.textChanges().empty(); }));
    EXPECT_EQ(editor.textChanges(),
              (std::vector<Announcement>{{QAccessible::TextInserted, 0, editor.text()}}));
    editor.heard.clear();
    // Byte 9 is the end of the text and character 7, since each é takes two bytes. The
    // announcements below count from 7, not 9.
    editor.SendScintilla(Sci::SCI_GOTOPOS, 9UL);
    typeText(editor, QString::fromUtf8("\xe2\x82\xac"));
    typeText(editor, QStringLiteral("s"));
    pressKey(editor, Qt::Key_Backspace);
    pressKey(editor, Qt::Key_Backspace);
    editor.SendScintilla(Sci::SCI_GOTOPOS, 0UL);
    // é goes as one removal although it is two bytes.
    pressKey(editor, Qt::Key_Delete);
    const std::vector<Announcement> expected = {
        {QAccessible::TextInserted, 7, QString::fromUtf8("\xe2\x82\xac")},
        {QAccessible::TextInserted, 8, QStringLiteral("s")},
        {QAccessible::TextRemoved, 8, QStringLiteral("s")},
        {QAccessible::TextRemoved, 7, QString::fromUtf8("\xe2\x82\xac")},
        {QAccessible::TextRemoved, 0, QString::fromUtf8("\xc3\xa9")},
    };
    // The last change is told once it is complete, as the event loop turns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.textChanges().size() >= expected.size(); }));
    // Compares the whole list, so an announcement told twice or out of order fails as well.
    EXPECT_EQ(editor.textChanges(), expected);

    // The caret is told where it comes to rest, in characters, once.
    editor.heard.clear();
    // The text is now "té", a line break and "hi", which makes 6 characters.
    editor.SendScintilla(Sci::SCI_DOCUMENTEND);
    const Announcement caretAtEnd{QAccessible::TextCaretMoved, 6, {}};
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor.heard.empty(); }));
    // Painting again with the caret at rest must not announce it a second time.
    editor.repaint();
    EXPECT_EQ(editor.heard, std::vector<Announcement>{caretAtEnd});
}

TEST(FastScintillaAccessible, NothingIsCountedWhileNobodyListens) {
    HeardScintilla editor;
    // Set before any text goes in, so nothing in this test happens with a listener present.
    editor.listening = false;
    editor.setUtf8(true);
    setBytes(editor, "\xc3\xa9t\xc3\xa9\r\nhiver");
    // The library's own accessibility layer counts characters on every notice of a change made.
    int changesMade = 0;
    // Connected after the text is set, so only the typing and deleting below could be counted.
    // Both change the text, yet no notice of a finished insertion or deletion may arrive.
    QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED, [&](int, int type) {
        if (type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT))
            ++changesMade;
    });
    editor.show();
    editor.SendScintilla(Sci::SCI_DOCUMENTEND);
    typeText(editor, QStringLiteral("s"));
    pressKey(editor, Qt::Key_Backspace);
    editor.repaint();
    QApplication::processEvents();
    EXPECT_EQ(editor.text(), QString::fromUtf8("\xc3\xa9t\xc3\xa9\r\nhiver"));
    EXPECT_EQ(changesMade, 0);
    EXPECT_TRUE(editor.heard.empty());
    // This index is Scintilla's per-line record of character counts, which costs work on each
    // edit. It must not have been set up for nobody.
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETLINECHARACTERINDEX),
              Sci::SC_LINECHARACTERINDEX_NONE);
}

} // namespace
} // namespace quillet
