/*
 * Drives an EditorSurface over a real ScintillaEditor in both directions. Downwards, the tests
 * take indicator, marker and margin numbers and send Scintilla messages, then read the result back
 * through the surface or straight from the editor. Upwards, signal spies on the surface record
 * what it passes on; the typing, mouse and margin notices are emitted by hand on the editor, so no
 * input events are needed. The editor is built before the surface that refers to it.
 */
#include "platform/qt/EditorSurface.h"
#include "platform/qt/ScintillaEditor.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSignalSpy>

#include <functional>
#include <set>
#include <string>

namespace quillet {
namespace {

using Sci = QsciScintillaBase;

// The function hides which method is asked, so one loop can serve all three kinds. The range
// leaves out its end: margins run from 0 to 15, sixteen numbers in all.
struct NumberKind {
    const char* name;
    std::function<int(EditorSurface&)> take;
    int first;
    // One past the last number handed out.
    int end;
};

// Every kind hands out its numbers once each, in its own range, then -1: the lexers' indicators,
// the input method's and the fold tree's markers are never handed out.
TEST(EditorSurface, HandsOutEachNumberOnceWithinItsRangeAndThenNone) {
    const NumberKind kinds[] = {
        {"indicator", [](EditorSurface& surface) { return surface.takeIndicator(); },
         Sci::INDIC_CONTAINER, Sci::INDIC_IME},
        {"marker", [](EditorSurface& surface) { return surface.takeMarker(); }, 0,
         Sci::SC_MARKNUM_FOLDEREND},
        {"margin", [](EditorSurface& surface) { return surface.takeMargin(); }, 0, 16},
    };
    for (const NumberKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        ScintillaEditor editor;
        EditorSurface surface(editor);
        std::set<int> taken;
        for (int expected = kind.first; expected < kind.end; ++expected) {
            const int number = kind.take(surface);
            EXPECT_EQ(number, expected);
            taken.insert(number);
        }
        EXPECT_EQ(taken.size(), static_cast<std::size_t>(kind.end - kind.first));
        // Asked twice because running out must last: a spent kind goes on answering -1 and does
        // not start over.
        EXPECT_EQ(kind.take(surface), -1);
        EXPECT_EQ(kind.take(surface), -1);
    }
}

TEST(EditorSurface, EachEditorHasNumbersOfItsOwn) {
    ScintillaEditor first;
    ScintillaEditor second;
    EditorSurface one(first);
    EditorSurface other(second);
    const int taken = one.takeIndicator();
    EXPECT_EQ(other.takeIndicator(), taken);
    EXPECT_NE(one.takeIndicator(), taken);
}

// Scintilla has five margins of its own; one taken beyond them is made, and each starts hidden
// and showing no markers, whatever Scintilla's default for that margin was.
TEST(EditorSurface, AMarginIsMadeWhenNeededAndStartsHiddenWithoutMarkers) {
    ScintillaEditor editor;
    EditorSurface surface(editor);
    // Eight goes past Scintilla's own five, so numbers 5 to 7 must be made: taking margin 5, for
    // example, has to raise the count of margins to at least 6.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const int margin = surface.takeMargin();
        const auto number = static_cast<unsigned long>(margin);
        EXPECT_GT(surface.send(Sci::SCI_GETMARGINS), margin);
        EXPECT_EQ(surface.send(Sci::SCI_GETMARGINWIDTHN, number), 0);
        EXPECT_EQ(surface.send(Sci::SCI_GETMARGINMASKN, number), 0);
        surface.send(Sci::SCI_SETMARGINWIDTHN, number, 12L);
        EXPECT_EQ(editor.marginWidth(margin), 12);
    }
}

TEST(EditorSurface, MessagesBytesAndColoursReachTheEditor) {
    ScintillaEditor editor;
    EditorSurface surface(editor);
    const std::string text = "caf\xC3\xA9 au lait";
    surface.send(Sci::SCI_SETTEXT, 0UL, text.c_str());
    EXPECT_EQ(surface.send(Sci::SCI_GETLENGTH), static_cast<long>(text.size()));
    // Offsets count bytes and the end is left out: "caf" fills 0 to 2, the accented letter's two
    // bytes are 3 and 4, and 5 to 5 is an empty range.
    EXPECT_EQ(surface.bytes(3, 5), "\xC3\xA9");
    EXPECT_EQ(surface.bytes(5, 5), "");
    EXPECT_EQ(surface.encoding(), TextEncoding::Utf8);
    // The surface already exists when the editor changes, so the new answer shows that it follows
    // the editor's present state.
    editor.setUtf8(false);
    EXPECT_EQ(surface.encoding(), TextEncoding::Windows1252);
    // Scintilla's colours are 0xBBGGRR.
    EXPECT_EQ(EditorSurface::colour(QColor(0x12, 0x34, 0x56)), 0x563412);
    const auto indicator = static_cast<unsigned long>(surface.takeIndicator());
    surface.send(Sci::SCI_INDICSETFORE, indicator, EditorSurface::colour(QColor(Qt::red)));
    EXPECT_EQ(surface.send(Sci::SCI_INDICGETFORE, indicator), 0x0000FF);
    surface.send(Sci::SCI_SETPROPERTY, "fold", "1");
    EXPECT_EQ(surface.send(Sci::SCI_GETPROPERTYINT, "fold", nullptr), 1);
}

TEST(EditorSurface, TellsOfChangesAndTypedCharacters) {
    ScintillaEditor editor;
    EditorSurface surface(editor);
    QSignalSpy changes(&surface, &EditorSurface::textChanging);
    QSignalSpy updates(&surface, &EditorSurface::updated);
    surface.send(Sci::SCI_SETTEXT, 0UL, "abc");
    // Setting the text may be told in more than one notice, so the count has only a lower bound
    // and the last notice, the insertion of 3 bytes, is the one examined.
    ASSERT_GE(changes.size(), 1);
    const auto change = changes.last().at(0).value<TextChange>();
    EXPECT_TRUE(change.insertion);
    EXPECT_EQ(change.length, 3);
    QSignalSpy typed(&surface, &EditorSurface::charAdded);
    emit editor.SCN_CHARADDED('x');
    ASSERT_EQ(typed.size(), 1);
    EXPECT_EQ(typed.at(0).at(0).toInt(), 'x');
    emit editor.SCN_UPDATEUI(Sci::SC_UPDATE_SELECTION);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.last().at(0).toInt(), Sci::SC_UPDATE_SELECTION);
}

// The editor's notifications reach the surface's listeners with their arguments as they came.
TEST(EditorSurface, PassesOnTheMouseMarginAndIndicatorNotices) {
    ScintillaEditor editor;
    EditorSurface surface(editor);
    QSignalSpy rested(&surface, &EditorSurface::dwellStarted);
    QSignalSpy movedOn(&surface, &EditorSurface::dwellEnded);
    QSignalSpy margin(&surface, &EditorSurface::marginClicked);
    QSignalSpy indicator(&surface, &EditorSurface::indicatorClicked);
    emit editor.SCN_DWELLSTART(7, 30, 40);
    emit editor.SCN_DWELLEND(7, 31, 41);
    emit editor.SCN_MARGINCLICK(12, Sci::SCMOD_CTRL, 2);
    emit editor.SCN_INDICATORCLICK(15, Sci::SCMOD_SHIFT);
    // A spy keeps arguments as QVariants, so the modifier constants are cast to int to make lists
    // of plain integers that compare equal to the recorded ones.
    const QList<std::pair<QSignalSpy*, QVariantList>> expected = {
        {&rested, {7, 30, 40}},
        {&movedOn, {7, 31, 41}},
        {&margin, {12, static_cast<int>(Sci::SCMOD_CTRL), 2}},
        {&indicator, {15, static_cast<int>(Sci::SCMOD_SHIFT)}},
    };
    for (const auto& [spy, arguments] : expected) {
        SCOPED_TRACE(spy->signal().toStdString());
        ASSERT_EQ(spy->size(), 1);
        EXPECT_EQ(spy->at(0), arguments);
    }
}

TEST(EditorSurface, FoldsShowInTheGivenMarginAndHidingThemUnfoldsEveryLine) {
    ScintillaEditor editor;
    EditorSurface surface(editor);
    // This margin is taken and left alone, so the folds go into margin 1; a surface that put them
    // in margin 0 regardless would fail.
    surface.takeMargin();
    const int margin = surface.takeMargin();
    surface.showFolds(margin, true);
    EXPECT_GT(editor.marginWidth(margin), 0);
    EXPECT_NE(surface.send(Sci::SCI_GETMARGINMASKN, static_cast<unsigned long>(margin)) &
                  Sci::SC_MASK_FOLDERS,
              0);
    surface.send(Sci::SCI_SETTEXT, 0UL, "a\nb\nc");
    surface.send(Sci::SCI_SETFOLDLEVEL, 0UL,
                 static_cast<long>(Sci::SC_FOLDLEVELBASE | Sci::SC_FOLDLEVELHEADERFLAG));
    surface.send(Sci::SCI_SETFOLDLEVEL, 1UL, static_cast<long>(Sci::SC_FOLDLEVELBASE + 1));
    surface.send(Sci::SCI_FOLDLINE, 0UL, static_cast<long>(Sci::SC_FOLDACTION_CONTRACT));
    // Unless the line is hidden here, the last check would pass even if hiding the folds unfolded
    // nothing.
    ASSERT_FALSE(surface.send(Sci::SCI_GETLINEVISIBLE, 1UL));
    surface.showFolds(margin, false);
    EXPECT_EQ(editor.marginWidth(margin), 0);
    EXPECT_TRUE(surface.send(Sci::SCI_GETLINEVISIBLE, 1UL));
}

} // namespace
} // namespace quillet
