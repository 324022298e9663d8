/*
 * Checks the delete, copy, cut, paste and select-all commands on an in-memory text control and a
 * fake clipboard. A test sets up text with a selection, runs one command or a copy followed by a
 * paste, and compares text, caret, clipboard and modification count. The count tells a command
 * that did nothing from one that wrote the same text back. Several tests loop over the commands to
 * show that they keep a common rule for an empty selection, a broken clipboard or a null control.
 */
#include "edit/ClipboardCommands.h"

#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing::FakeClipboard;

// start and length count bytes, with CR and LF as one each. Building the control must leave its
// modification count at 0, since tests compare the count with 0 after running a command.
MemoryTextControl controlWith(const std::string& text, long start, long length) {
    MemoryTextControl control(text);
    control.setSelStart(start);
    control.setSelLength(length);
    return control;
}

// Paste with a message box of its own, so it runs in the same tables as Copy and Cut.
testing::ScriptedMessageBox pasteMessages;
// Gives paste the same signature as CopyText and CutText, without which the braced lists
// {CopyText, CutText, pasteText} could not deduce a single function pointer type.
void pasteText(TextControl* target, Clipboard& clipboard) {
    PasteText(target, clipboard, pasteMessages);
}

// With no selection, the character after the caret goes and the caret stays. In "ab\r\ncd" a caret
// at 2 takes CR and LF together, leaving "abcd"; at 3, between the two, it takes only the LF.
TEST(DeleteText, RemovesTheSelectionOrOneCharacterAtTheCaret) {
    // Bytes that form no whole UTF-8 character go one at a time: "\xe2\x82" lacks its third byte,
    // so only \xe2 is removed and \x82 stays.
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

// The bytes \xc3\xa9 would go together as one UTF-8 character. In Windows-1252 they are two
// characters, so only \xc3 goes.
TEST(DeleteText, TakesOneByteOfWindows1252Text) {
    MemoryTextControl control = controlWith("\xc3\xa9t\xe9", 0, 0);
    control.setEncoding(TextEncoding::Windows1252);
    DeleteText(&control);
    EXPECT_EQ(control.text(), "\xa9t\xe9");
}

// The unchanged text is covered by the table above; this makes sure that no edit is recorded
// either.
TEST(DeleteText, AtTheEndLeavesTheTextUntouched) {
    MemoryTextControl control = controlWith("abc", 3, 0);
    DeleteText(&control);
    EXPECT_EQ(control.modificationCount(), 0);
}

TEST(CopyText, PutsTheSelectionOnTheClipboardAndKeepsTheText) {
    FakeClipboard clipboard;
    clipboard.content = "old";
    // Four bytes from offset 2 take in the "e", the CR, the LF and the "t", so the line break is
    // copied as it stands.
    MemoryTextControl control = controlWith("one\r\ntwo", 2, 4);
    CopyText(&control, clipboard);
    EXPECT_EQ(clipboard.content, "e\r\nt");
    EXPECT_EQ(control.text(), "one\r\ntwo");
    EXPECT_EQ(control.selLength(), 4);
}

// The order matters: once the selection is removed, its text can no longer be read from the
// control.
TEST(CutText, RemovesTheSelectionAfterCopyingIt) {
    FakeClipboard clipboard;
    MemoryTextControl control = controlWith("one two", 3, 4);
    CutText(&control, clipboard);
    EXPECT_EQ(clipboard.content, " two");
    EXPECT_EQ(control.text(), "one");
    EXPECT_EQ(control.selStart(), 3);
}

// Cut must not fall back on DeleteText's rule for a bare caret, or the "b" after it would vanish.
// The clipboard still loses what it held.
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

// The four pasted bytes replace "bc" at offset 1, so the caret ends behind them at 1 + 4 = 5.
TEST(PasteText, ReplacesTheSelectionOrInsertsAtTheCaret) {
    FakeClipboard clipboard;
    clipboard.content = "X\r\nY";
    MemoryTextControl selected = controlWith("abcdef", 1, 2);
    pasteText(&selected, clipboard);
    EXPECT_EQ(selected.text(), "aX\r\nYdef");
    EXPECT_EQ(selected.selStart(), 5);
    MemoryTextControl caret = controlWith("abc", 3, 0);
    pasteText(&caret, clipboard);
    EXPECT_EQ(caret.text(), "abcX\r\nY");
}

// Pasting nothing over a selection acts as a replacement with empty text. At a bare caret it must
// not count as an edit.
TEST(PasteText, AClipboardWithoutTextRemovesTheSelectionOnly) {
    FakeClipboard clipboard;
    MemoryTextControl selected = controlWith("abcdef", 1, 2);
    pasteText(&selected, clipboard);
    EXPECT_EQ(selected.text(), "adef");
    EXPECT_EQ(selected.selStart(), 1);
    MemoryTextControl caret = controlWith("abc", 2, 0);
    pasteText(&caret, clipboard);
    EXPECT_EQ(caret.text(), "abc");
    EXPECT_EQ(caret.modificationCount(), 0);
}

// A broken clipboard differs from an empty one: paste must keep the selection, and cut may delete
// only after the copy has succeeded, or "bc" would be lost.
TEST(ClipboardCommands, AnUnusableClipboardLeavesDocumentAndClipboardAsTheyWere) {
    for (auto command : {CopyText, CutText, pasteText}) {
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

// Copy leaves the bytes in the source's encoding and records which one it is; the conversion
// belongs to paste, which knows the target. The euro sign thus goes from the one byte \x80 to the
// three bytes \xe2\x82\xac and back.
TEST(ClipboardCommands, TextGoesBetweenTheEncodingsAsItsCharacters) {
    const struct {
        TextEncoding from;
        std::string copied;
        TextEncoding to;
        std::string pasted;
    } cases[] = {
        {TextEncoding::Windows1252, "na\xefve", TextEncoding::Windows1252, "na\xefve"},
        {TextEncoding::Windows1252, "na\xefve \x80", TextEncoding::Utf8,
         "na\xc3\xafve \xe2\x82\xac"},
        {TextEncoding::Utf8, "na\xc3\xafve \xe2\x82\xac", TextEncoding::Windows1252,
         "na\xefve \x80"},
        // A stray byte of UTF-8 text survives within UTF-8 text.
        {TextEncoding::Utf8, "caf\xe9", TextEncoding::Utf8, "caf\xe9"},
    };
    for (const auto& c : cases) {
        FakeClipboard clipboard;
        MemoryTextControl source = controlWith(c.copied, 0, static_cast<long>(c.copied.size()));
        source.setEncoding(c.from);
        CopyText(&source, clipboard);
        EXPECT_EQ(clipboard.encoding, c.from);
        MemoryTextControl target = controlWith("", 0, 0);
        target.setEncoding(c.to);
        pasteText(&target, clipboard);
        EXPECT_EQ(target.text(), c.pasted) << c.copied;
    }
}

// Windows-1252 has no omega, so the whole paste is refused, "mega" included, and the selected "b"
// stays. The test has its own message box so that its count starts from zero.
TEST(PasteText, RefusesTextTheDocumentCannotHoldAndSaysSo) {
    FakeClipboard clipboard;
    clipboard.content = "\xcf\x89mega"; // ωmega from another program
    testing::ScriptedMessageBox messages;
    MemoryTextControl control = controlWith("abc", 1, 1);
    control.setEncoding(TextEncoding::Windows1252);
    PasteText(&control, clipboard, messages);
    EXPECT_EQ(control.text(), "abc");
    EXPECT_EQ(control.modificationCount(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, cannotHoldMessage(TextEncoding::Windows1252));
}

// The null check has to come before the clipboard is written; with a control but no selection,
// copy and cut would have emptied it.
TEST(ClipboardCommands, DoNothingWithoutADocument) {
    FakeClipboard clipboard;
    clipboard.content = "held";
    for (auto command : {CopyText, CutText, pasteText})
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
