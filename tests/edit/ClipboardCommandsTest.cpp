#include "edit/ClipboardCommands.h"

#include "platform/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing::FakeClipboard;

MemoryTextControl controlWith(const std::string& text, long start, long length) {
    MemoryTextControl control(text);
    control.setSelStart(start);
    control.setSelLength(length);
    return control;
}

TEST(DeleteText, RemovesTheSelectionOrOneCharacterAtTheCaret) {
    const struct {
        const char* what;
        std::string text;
        long start;
        long length;
        std::string after;
        long caret;
    } cases[] = {
        {"caret at the end", "abc", 3, 0, "abc", 3},
        {"empty document", "", 0, 0, "", 0},
        {"one character", "abc", 1, 0, "ac", 1},
        {"before a line break", "ab\r\ncd", 2, 0, "abcd", 2},
        {"between CR and LF", "ab\r\ncd", 3, 0, "ab\rcd", 3},
        {"before a CR that ends the text", "ab\r", 2, 0, "ab", 2},
        {"before a lone CR", "a\rb", 1, 0, "ab", 1},
        {"before a lone CR and a two-byte character", "\r\xc3\xa9", 0, 0, "\xc3\xa9", 0},
        {"before a lone LF", "a\nb", 1, 0, "ab", 1},
        {"a selection", "abcdef", 1, 3, "aef", 1},
        {"a selection to the end", "abcdef", 2, 4, "ab", 2},
        {"a selection holding a line break", "ab\r\ncd", 1, 4, "ad", 1},
        {"a two-byte character", "x\xc3\xa9y", 1, 0, "xy", 1},
        {"a three-byte character", "\xe2\x82\xac", 0, 0, "", 0},
        {"a four-byte character", "\xf0\x9f\x98\x80z", 0, 0, "z", 0},
        {"a byte that is not UTF-8", "\xe9t\xe9", 0, 0, "t\xe9", 0},
        {"a sequence cut short", "\xe2\x82", 0, 0, "\x82", 0},
    };
    for (const auto& c : cases) {
        MemoryTextControl control = controlWith(c.text, c.start, c.length);
        DeleteText(&control);
        EXPECT_EQ(control.text(), c.after) << c.what;
        EXPECT_EQ(control.selStart(), c.caret) << c.what;
        EXPECT_EQ(control.selLength(), 0) << c.what;
    }
}

TEST(DeleteText, AtTheEndLeavesTheTextUntouched) {
    MemoryTextControl control = controlWith("abc", 3, 0);
    DeleteText(&control);
    EXPECT_EQ(control.modificationCount(), 0);
}

TEST(CopyText, PutsTheSelectionOnTheClipboardAndKeepsTheText) {
    FakeClipboard clipboard;
    clipboard.content = "old";
    MemoryTextControl control = controlWith("one\r\ntwo", 2, 4);
    CopyText(&control, clipboard);
    EXPECT_EQ(clipboard.content, "e\r\nt");
    EXPECT_EQ(control.text(), "one\r\ntwo");
    EXPECT_EQ(control.selLength(), 4);
}

TEST(CutText, RemovesTheSelectionAfterCopyingIt) {
    FakeClipboard clipboard;
    MemoryTextControl control = controlWith("one two", 3, 4);
    CutText(&control, clipboard);
    EXPECT_EQ(clipboard.content, " two");
    EXPECT_EQ(control.text(), "one");
    EXPECT_EQ(control.selStart(), 3);
}

TEST(CutText, CopyAndCutWithNothingSelectedEmptyTheClipboardOnly) {
    for (auto command : {CopyText, CutText}) {
        FakeClipboard clipboard;
        clipboard.content = "held";
        MemoryTextControl control = controlWith("abc", 1, 0);
        command(&control, clipboard);
        EXPECT_EQ(clipboard.content, "");
        EXPECT_EQ(control.text(), "abc");
        EXPECT_EQ(control.selStart(), 1);
        EXPECT_EQ(control.modificationCount(), 0);
    }
}

TEST(PasteText, ReplacesTheSelectionOrInsertsAtTheCaret) {
    FakeClipboard clipboard;
    clipboard.content = "X\r\nY";
    MemoryTextControl selected = controlWith("abcdef", 1, 2);
    PasteText(&selected, clipboard);
    EXPECT_EQ(selected.text(), "aX\r\nYdef");
    EXPECT_EQ(selected.selStart(), 5);
    MemoryTextControl caret = controlWith("abc", 3, 0);
    PasteText(&caret, clipboard);
    EXPECT_EQ(caret.text(), "abcX\r\nY");
}

TEST(PasteText, AClipboardWithoutTextRemovesTheSelectionOnly) {
    FakeClipboard clipboard;
    MemoryTextControl selected = controlWith("abcdef", 1, 2);
    PasteText(&selected, clipboard);
    EXPECT_EQ(selected.text(), "adef");
    EXPECT_EQ(selected.selStart(), 1);
    MemoryTextControl caret = controlWith("abc", 2, 0);
    PasteText(&caret, clipboard);
    EXPECT_EQ(caret.text(), "abc");
    EXPECT_EQ(caret.modificationCount(), 0);
}

TEST(ClipboardCommands, AnUnusableClipboardLeavesDocumentAndClipboardAsTheyWere) {
    for (auto command : {CopyText, CutText, PasteText}) {
        FakeClipboard clipboard;
        clipboard.content = "held";
        clipboard.broken = true;
        MemoryTextControl control = controlWith("abcdef", 1, 2);
        command(&control, clipboard);
        EXPECT_EQ(clipboard.content, "held");
        EXPECT_EQ(control.text(), "abcdef");
        EXPECT_EQ(control.selStart(), 1);
        EXPECT_EQ(control.selLength(), 2);
    }
}

TEST(ClipboardCommands, DoNothingWithoutADocument) {
    FakeClipboard clipboard;
    clipboard.content = "held";
    for (auto command : {CopyText, CutText, PasteText})
        command(nullptr, clipboard);
    DeleteText(nullptr);
    SelectAllText(nullptr);
    EXPECT_EQ(clipboard.content, "held");
}

TEST(SelectAllText, SelectsTheWholeTextAndNothingInAnEmptyOne) {
    MemoryTextControl control = controlWith("ab\r\ncd", 3, 0);
    SelectAllText(&control);
    EXPECT_EQ(control.selStart(), 0);
    EXPECT_EQ(control.selLength(), 6);
    MemoryTextControl empty;
    SelectAllText(&empty);
    EXPECT_EQ(empty.selStart(), 0);
    EXPECT_EQ(empty.selLength(), 0);
}

} // namespace
} // namespace quillet
