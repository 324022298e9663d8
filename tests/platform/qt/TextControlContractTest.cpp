#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/ScintillaTextControl.h"
#include "support/MemoryTextControl.h"

#include <gtest/gtest.h>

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

using Controls = ::testing::Types<MemoryTextControl, ScintillaControl>;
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

} // namespace
} // namespace quillet
