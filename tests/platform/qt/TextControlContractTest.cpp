#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/ScintillaTextControl.h"
#include "platform/qt/Windows1252Glyphs.h"
#include "support/MemoryTextControl.h"

#include <Qsci/qscilexerhtml.h>
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QSignalSpy>

namespace quillet {
namespace {

using namespace std::string_literals;

// The same table of cases runs against the edit control and its in-memory stand-in, so logic
// tested on the stand-in behaves the same in the program.
template <typename Control> class TextControlContract : public ::testing::Test {
protected:
    Control held;
    TextControl& control = held;
};

// The edit control's operations on the editor widget of a document window.
struct ScintillaControl {
    ScintillaEditor editor;
    ScintillaTextControl control{editor};
    operator TextControl&() { return control; }
};

// The same with a document that keeps no style bytes, as a window of plain text has.
struct PlainScintillaControl : ScintillaControl {
    PlainScintillaControl() { control.setStylesKept(false); }
};

using Controls = ::testing::Types<MemoryTextControl, ScintillaControl, PlainScintillaControl>;
TYPED_TEST_SUITE(TextControlContract, Controls);

TYPED_TEST(TextControlContract, InsertingAtTheCaretLeavesTheCaretAfterTheText) {
    TextControl& c = this->control;
    c.setText("0123456789abc");
    c.setSelStart(10);
    c.setSelText("<B></B>");
    EXPECT_EQ(c.selStart(), 17);
    EXPECT_EQ(c.selLength(), 0);
    EXPECT_EQ(c.text(), "0123456789<B></B>abc");
}

TYPED_TEST(TextControlContract, UndoTakesBackOneStepAtATimeAndNeverPastTheTextSet) {
    TextControl& c = this->control;
    c.setText("one");
    EXPECT_FALSE(c.canUndo());
    c.setSelStart(3);
    c.setSelText(" two");
    {
        // Three changes made as one step.
        UndoStep step(c);
        c.setSelText(" three");
        c.setSelStart(0);
        c.setSelLength(3);
        c.setSelText("ONE");
        c.setSelText("!");
    }
    EXPECT_EQ(c.text(), "ONE! two three");
    c.undo();
    EXPECT_EQ(c.text(), "one two");
    EXPECT_TRUE(c.canRedo());
    c.undo();
    EXPECT_EQ(c.text(), "one");
    EXPECT_FALSE(c.canUndo());
    c.undo();
    EXPECT_EQ(c.text(), "one");
    c.redo();
    c.redo();
    EXPECT_EQ(c.text(), "ONE! two three");
    EXPECT_FALSE(c.canRedo());

    // A change after an undo drops what could be redone; a new text drops the history.
    c.undo();
    c.setSelStart(0);
    c.setSelText(">");
    EXPECT_FALSE(c.canRedo());
    c.setText("fresh");
    EXPECT_FALSE(c.canUndo());
    EXPECT_FALSE(c.canRedo());
}

TYPED_TEST(TextControlContract, SettingSelStartClearsTheSelection) {
    TextControl& c = this->control;
    c.setText("hello world");
    c.setSelStart(2);
    c.setSelLength(5);
    EXPECT_EQ(c.selText(), "llo w");
    c.setSelStart(4);
    EXPECT_EQ(c.selStart(), 4);
    EXPECT_EQ(c.selLength(), 0);
    EXPECT_EQ(c.selText(), "");
}

TYPED_TEST(TextControlContract, LineBreaksCountTwoBytes) {
    TextControl& c = this->control;
    c.setText("a\r\nb");
    EXPECT_EQ(c.textLength(), 4);
    c.setSelStart(3);
    c.setSelLength(1);
    EXPECT_EQ(c.selText(), "b");
    // The caret may stand between CR and LF.
    c.setSelStart(2);
    EXPECT_EQ(c.selStart(), 2);
    c.setSelLength(1);
    EXPECT_EQ(c.selText(), "\n");
}

TYPED_TEST(TextControlContract, EveryByteSurvivesARoundTrip) {
    TextControl& c = this->control;
    const std::string bytes = "plain \xff\xfe\x80 text\0with NUL\r\n\xc3\xa9\x1b end"s;
    c.setText(bytes);
    EXPECT_EQ(c.text(), bytes);
    EXPECT_EQ(c.textLength(), static_cast<long>(bytes.size()));
    EXPECT_EQ(c.textRange(6, 3), "\xff\xfe\x80");
}

TYPED_TEST(TextControlContract, ReplacingTheSelectionKeepsNulBytes) {
    TextControl& c = this->control;
    c.setText("abcdef");
    c.setSelStart(1);
    c.setSelLength(3);
    c.setSelText("X\0Y"s);
    EXPECT_EQ(c.text(), "aX\0Yef"s);
    EXPECT_EQ(c.selStart(), 4);
    c.setSelStart(0);
    c.setSelLength(2);
    c.setSelText("");
    EXPECT_EQ(c.text(), "\0Yef"s);
}

TYPED_TEST(TextControlContract, OffsetsAreClampedToTheText) {
    TextControl& c = this->control;
    c.setText("abc");
    c.setSelStart(1);
    c.setSelLength(99);
    EXPECT_EQ(c.selLength(), 2);
    c.setSelStart(99);
    EXPECT_EQ(c.selStart(), 3);
    EXPECT_EQ(c.textRange(2, 10), "c");
    EXPECT_EQ(c.textRange(5, 1), "");
}

TYPED_TEST(TextControlContract, SettingTheTextPutsTheCaretAtTheStart) {
    TextControl& c = this->control;
    c.setText("first");
    c.setSelStart(3);
    c.setText("second text");
    EXPECT_EQ(c.selStart(), 0);
    EXPECT_EQ(c.selLength(), 0);
}

TYPED_TEST(TextControlContract, FontIsReadBackAsSet) {
    TextControl& c = this->control;
    const FontSpec font{"Liberation Serif", 14, false, true};
    c.setFont(font);
    EXPECT_EQ(c.font(), font);
}

bool keepsStyles(const ScintillaEditor& editor) {
    return !(editor.SendScintilla(ScintillaEditor::SCI_GETDOCUMENTOPTIONS) &
             ScintillaEditor::SC_DOCUMENTOPTION_STYLES_NONE);
}

int styleAt(const ScintillaEditor& editor, long position) {
    editor.SendScintilla(ScintillaEditor::SCI_COLOURISE, 0UL, -1L);
    return static_cast<int>(editor.SendScintilla(ScintillaEditor::SCI_GETSTYLEAT,
                                                 static_cast<unsigned long>(position)));
}

// A plain text that becomes a page to colour moves into a document with style bytes: every byte,
// the selection and the character set go with it, and the move is no change of the text.
TEST(ScintillaTextControl, KeepingStylesLaterMovesTheTextAcrossAsItWas) {
    ScintillaEditor editor;
    ScintillaTextControl control{editor};
    control.setStylesKept(false);
    control.setEncoding(TextEncoding::Windows1252);
    const std::string bytes = "<b>\0\xe9</b>\r\nx"s;
    control.setText(bytes);
    control.setSelStart(3);
    control.setSelLength(2);
    EXPECT_FALSE(keepsStyles(editor));
    const QSignalSpy changes(&editor, &FastScintilla::textChanging);
    control.setStylesKept(true);
    EXPECT_TRUE(keepsStyles(editor));
    EXPECT_EQ(control.text(), bytes);
    EXPECT_EQ(control.selStart(), 3);
    EXPECT_EQ(control.selLength(), 2);
    EXPECT_FALSE(editor.isUtf8());
    EXPECT_EQ(changes.count(), 0);
    control.setMarkupColours(true);
    EXPECT_EQ(styleAt(editor, 1), QsciLexerHTML::Tag);
}

// Each text set gets a new document of the kind asked for, coloured and folded as the control was.
TEST(ScintillaTextControl, SettingTheTextKeepsTheColouringAndTheKindOfDocument) {
    ScintillaEditor editor;
    ScintillaTextControl control{editor};
    control.setMarkupColours(true);
    editor.SendScintilla(ScintillaEditor::SCI_SETPROPERTY, "fold", "1");
    control.setText("<p>one</p>");
    EXPECT_TRUE(keepsStyles(editor));
    EXPECT_EQ(styleAt(editor, 1), QsciLexerHTML::Tag);
    char fold[2] = {};
    editor.SendScintilla(ScintillaEditor::SCI_GETPROPERTY, "fold", fold);
    EXPECT_STREQ(fold, "1");
    control.setMarkupColours(false);
    control.setStylesKept(false);
    control.setEncoding(TextEncoding::Windows1252);
    control.setText("plain \xe9");
    EXPECT_FALSE(keepsStyles(editor));
    EXPECT_FALSE(editor.isUtf8());
    EXPECT_EQ(editor.SendScintilla(ScintillaEditor::SCI_GETEOLMODE), ScintillaEditor::SC_EOL_CRLF);
}

// The glyphs of 0x80-0x9F are loaded with the first 8-bit text, not at start-up.
TEST(ScintillaTextControl, EightBitTextBringsItsGlyphs) {
    ScintillaEditor editor;
    ScintillaTextControl control{editor};
    const QString glyphs = QString::fromLatin1(kWindows1252GlyphsFamily);
    if (QFontDatabase::hasFamily(glyphs))
        GTEST_SKIP() << "an earlier test of this process loaded the glyphs";
    control.setEncoding(TextEncoding::Windows1252);
    EXPECT_TRUE(QFontDatabase::hasFamily(glyphs));
}

} // namespace
} // namespace quillet
