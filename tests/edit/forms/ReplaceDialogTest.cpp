/*
 * Works the Replace dialog through its menu item, fields and buttons and compares the text, the
 * selection and the messages shown. A test usually sets encoding and text with openText, opens and
 * fills the dialog with fill, then clicks. Texts are compared as bytes in the document's own
 * encoding, so offsets and lengths depend on that encoding, while messages are UTF-8. The dialog
 * acts on the active window, and Replace changes the text only if the selection is a match at that
 * moment; otherwise it moves to the next one.
 */
#include "edit/forms/FindAllWindow.h"
#include "edit/forms/ReplaceWindow.h"
#include "support/FormFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace quillet::testing {
namespace {

class ReplaceDialog : public FormTest {
protected:
    ReplaceWindow* dialog() { return ToolWindow::loadedIn<ReplaceWindow>(frame()); }
    // Looks the dialog up at each call, since Escape unloads it and a reference from an earlier
    // opening would dangle.
    template <class Control> Control& control(const char* name) {
        ReplaceWindow* replace = dialog();
        if (!replace)
            throw std::runtime_error("the Replace dialog is not loaded");
        return child<Control>(replace, name);
    }
    // The text is given as bytes already in that encoding, and the caret is a byte offset into
    // them.
    TextControl& openText(const std::string& text, TextEncoding encoding, long caret = 0) {
        TextControl& control = activeText();
        control.setEncoding(encoding);
        control.setText(text);
        control.setSelStart(caret);
        return control;
    }
    // Also serves when the dialog is already open. The expression box is set either way, so a tick
    // from an earlier call does not carry over.
    void fill(const QString& find, const QString& replacement, bool expression = false) {
        item(active(), "mnuSReplace").trigger();
        control<QLineEdit>("Text1").setText(find);
        control<QLineEdit>("Text2").setText(replacement);
        control<QCheckBox>("chkRegularExpression").setChecked(expression);
    }
    void click(const char* button) { control<QPushButton>(button).click(); }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : services.messageBox.shown)
            texts.push_back(shown.text);
        return texts;
    }
    // Start and length in bytes, not start and end.
    std::pair<long, long> selection() {
        return {activeText().selStart(), activeText().selLength()};
    }
};

TEST_F(ReplaceDialog, TheNewItemsFollowFindNextAndTheirKeysReachThemFromTheText) {
    start();
    // Keys go to the active window, so the test waits until the frame is that before it presses
    // any.
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    QStringList findGroup;
    const QList<QAction*> edit = child<QMenu>(active(), "mnuEdit").actions();
    for (QAction* action : edit)
        if (action->objectName().startsWith("mnuS"))
            findGroup << action->objectName() + " " + action->text() + " " +
                             action->shortcut().toString();
    EXPECT_EQ(findGroup, QStringList({"mnuSFind &Find F2", "mnuSFindNext Find &Next F3",
                                      "mnuSReplace &Replace... Ctrl+H",
                                      "mnuSFindAll Find in All &Documents... Ctrl+Shift+F",
                                      "mnuSFindInFiles Find in F&iles... Ctrl+Shift+H"}));
    // Starts at 1 because it looks at the item before. A name that is not in the menu gives false
    // as well, but the list compared above has shown that both names exist.
    const auto separatorBefore = [&edit](const char* name) {
        for (int i = 1; i < edit.size(); ++i)
            if (edit[i]->objectName() == name)
                return edit[i - 1]->isSeparator();
        return false;
    };
    EXPECT_FALSE(separatorBefore("mnuSReplace"));
    EXPECT_FALSE(separatorBefore("mnuSFindAll"));

    ScintillaEditor& editor = Text1(active());
    editor.setFocus();
    QTest::keyClick(&editor, Qt::Key_H, Qt::ControlModifier);
    EXPECT_NE(dialog(), nullptr);
    // The dialog opened by the first key may have taken the focus, so it goes back to the text
    // before the second.
    editor.setFocus();
    QTest::keyClick(&editor, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(ToolWindow::loadedIn<FindAllWindow>(frame()), nullptr);
    // Neither key press may have left a character in the text.
    EXPECT_EQ(activeText().text(), "");
}

TEST_F(ReplaceDialog, ReplaceAllIsOneUndoStepThatUndoRestoresByteForByte) {
    start();
    // Four tags match, case being ignored. $1 holds "/" for a closing tag and nothing for an
    // opening one, so "</FONT>" becomes "</span>" and "<FONT SIZE=2>" becomes "<span>". The bytes
    // e9 and 80 are single Windows-1252 characters and have to come through unchanged.
    const std::string text = "<FONT SIZE=2>caf\xe9</FONT> and <font color=red>\x80</font>\r\n";
    openText(text, TextEncoding::Windows1252);
    fill("<(/?)FONT[^>]*>", "<$1span>", true);
    click("cmdReplaceAll");
    EXPECT_EQ(activeText().text(), "<span>caf\xe9</span> and <span>\x80</span>\r\n");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"4 occurrences replaced."});
    EXPECT_TRUE(active()->isChanged());

    ScintillaEditor& editor = Text1(active());
    editor.undo();
    EXPECT_EQ(activeText().text(), text);
    // Nothing is left to undo, so the four replacements were one step.
    EXPECT_FALSE(editor.isUndoAvailable());
}

TEST_F(ReplaceDialog, FindNextAndReplaceWalkTheMatchesInEitherEncoding) {
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
        SCOPED_TRACE(encodingName(encoding));
        start();
        const std::string e = encoding == TextEncoding::Utf8 ? "\xc3\xa9" : "\xe9";
        const std::string E = encoding == TextEncoding::Utf8 ? "\xc3\x89" : "\xc9";
        openText("caf" + e + " CAF" + E + " caf" + e, encoding);
        fill(QString::fromUtf8("café"), QStringLiteral("tea"));
        click("cmdFindNext");
        // "café" is 5 bytes in UTF-8 and 4 in Windows-1252.
        const long word = static_cast<long>(3 + e.size());
        EXPECT_EQ(selection(), std::make_pair(0L, word));
        // Replaces the selected match and selects the next one, "CAFÉ", which starts at 4 after
        // "tea ".
        click("cmdReplace");
        EXPECT_EQ(activeText().text(), "tea CAF" + E + " caf" + e);
        EXPECT_EQ(selection(), std::make_pair(4L, word));
        control<QCheckBox>("chkMatchCase").setChecked(true);
        // With Match case ticked the selected "CAFÉ" is no longer a match, so it is left alone and
        // the search moves on to 4 + word + 1, which is 10 in UTF-8 and 9 in Windows-1252.
        click("cmdReplace");
        EXPECT_EQ(activeText().text(), "tea CAF" + E + " caf" + e);
        EXPECT_EQ(selection(), std::make_pair(5 + word, word));
        control<QRadioButton>("optDirection0").click();
        // The selected word is the one match left, so searching on from it finds nothing.
        click("cmdFindNext");
        EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cannot find \"caf\xc3\xa9\""});
        // The next encoding needs a new frame, with Match case off again, or its first Replace
        // would pass over "CAFÉ". The recorded messages outlive the frame and are cleared
        // separately.
        frame_.reset();
        services.messageBox.shown.clear();
    }
}

TEST_F(ReplaceDialog, AFaultChangesNothing) {
    start();
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    openText("a\x80"
             "b",
             TextEncoding::Windows1252);
    active()->setChanged(false);
    // The group is never closed; the fault is reported at character 3, one past the two characters
    // typed.
    fill("(b", "x", true);
    click("cmdReplaceAll");
    // Windows-1252 has no arrow, so both buttons refuse the replacement, each with its own
    // message.
    fill("b", QString::fromUtf8("→"));
    click("cmdReplaceAll");
    click("cmdReplace");
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>({
                  "The regular expression is not valid: missing closing parenthesis (at "
                  "character 3).",
                  cannotHoldMessage(TextEncoding::Windows1252),
                  cannotHoldMessage(TextEncoding::Windows1252),
              }));
    EXPECT_EQ(activeText().text(), "a\x80"
                                   "b");
    EXPECT_FALSE(active()->isChanged());
}

TEST_F(ReplaceDialog, ActsOnTheTextAsItIsAfterTheFileWasReloadedUnderIt) {
    start();
    writeFileBytes(home.file("a.txt"), "one cat\r\n");
    frame().LoadFileIntoDocument(home.file("a.txt"));
    frmNotePad* window = active();
    fill("cat", "dog");
    click("cmdFindNext");
    EXPECT_EQ(selection(), std::make_pair(4L, 3L));

    // Rewrites the file behind the window, and the Yes lets it reload. The old match at 4 to 7 now
    // covers "t a", so the first Replace must change nothing and select "cat" at 2 instead.
    writeFileBytes(home.file("a.txt"), "a cat and a cat\r\n");
    services.messageBox.answers = {MessageAnswer::Yes};
    window->checkFileOnDisk();
    ASSERT_EQ(activeText().text(), "a cat and a cat\r\n");
    services.messageBox.shown.clear();
    click("cmdReplace");
    EXPECT_EQ(activeText().text(), "a cat and a cat\r\n") << "the old hit is gone";
    EXPECT_EQ(selection(), std::make_pair(2L, 3L));
    // Now the selection is a true match. "dog" is as long as "cat", so the second match still
    // begins at 12.
    click("cmdReplace");
    EXPECT_EQ(activeText().text(), "a dog and a cat\r\n");
    EXPECT_EQ(selection(), std::make_pair(12L, 3L));
}

TEST_F(ReplaceDialog, KeepsItsValuesBetweenOpeningsAndClosesOnEscape) {
    start();
    openText("x", TextEncoding::Utf8);
    fill("a+", "b", true);
    control<QRadioButton>("optDirection0").click();
    click("cmdFindNext");
    // Escape is sent to a text field, so the field must not keep the key from the dialog.
    QTest::keyClick(&control<QLineEdit>("Text2"), Qt::Key_Escape);
    settle();
    EXPECT_EQ(dialog(), nullptr);

    item(active(), "mnuSReplace").trigger();
    EXPECT_EQ(control<QLineEdit>("Text1").text(), "a+");
    EXPECT_EQ(control<QLineEdit>("Text2").text(), "b");
    EXPECT_TRUE(control<QCheckBox>("chkRegularExpression").isChecked());
    EXPECT_TRUE(control<QRadioButton>("optDirection0").isChecked());
    // With nothing to find, all three buttons are disabled.
    control<QLineEdit>("Text1").clear();
    for (const char* button : {"cmdFindNext", "cmdReplace", "cmdReplaceAll"})
        EXPECT_FALSE(control<QPushButton>(button).isEnabled()) << button;
}

} // namespace
} // namespace quillet::testing
