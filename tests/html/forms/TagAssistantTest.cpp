/*
 * Drives the tag assistance of an HTML editor window through simulated keys and menu items, then
 * checks the text, caret, undo steps, highlights and folds that result. A test opens a window with
 * page(), types with type() and press(), and reads the outcome from the text control or straight
 * from Scintilla. Positions are byte offsets from zero, so a test that sets the caret depends on
 * the exact markup in front of it. page() never clears an option, so later pages in one test share
 * what earlier ones turned on.
 */
#include "support/FormFixture.h"

#include "html/forms/TagAssistant.h"
#include "platform/TextEncoding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quillet::testing {
namespace {

using Sci = QsciScintillaBase;

// Adds no state of its own: the helpers work on the frame, settings and windows that the base
// fixture keeps.
class TagAssistance : public FormTest {
protected:
    // An HTML window holding the text, with the caret at its end and the options on.
    frmNotePad* page(const std::string& text, std::initializer_list<const char*> options = {},
                     const char* caption = "INDEX.HTM") {
        // Saved before the window opens, so the new window finds its options already in the store.
        for (const char* option : options)
            services.settings.save("Options", option, "1");
        // The frame starts once; further calls in the same test open more windows in it.
        if (!frame_)
            start();
        frmNotePad* window = &frame().openDocumentWindow(caption, "", text);
        window->textControl().setSelStart(window->textControl().textLength());
        return window;
    }

    // Sends a key event for each character, so assistance that reacts to a single "<" or ">" runs
    // as it does for a user; setText() would replace the text in one go.
    static void type(frmNotePad* window, const QString& keys) {
        QTest::keyClicks(&Text1(window), keys);
    }

    static void press(frmNotePad* window, Qt::Key key) { QTest::keyClick(&Text1(window), key); }

    // The text with a "|" where the caret stands.
    static std::string withCaret(frmNotePad* window) {
        std::string text = window->textControl().text();
        // The caret is a byte offset, which matches the string index; the caret must not lie past
        // the end, or insert() throws.
        return text.insert(static_cast<size_t>(window->textControl().selStart()), "|");
    }

    // Whether a margin of the editor shows the fold tree.
    static bool showsFoldTree(ScintillaEditor& editor) {
        const long margins = editor.SendScintilla(Sci::SCI_GETMARGINS);
        // A margin counts only if it both carries the folder markers and has a width, since a
        // margin of width 0 keeps its mask but is not seen.
        for (int margin = 0; margin < margins; ++margin)
            if ((editor.SendScintilla(Sci::SCI_GETMARGINMASKN, static_cast<unsigned long>(margin)) &
                 Sci::SC_MASK_FOLDERS) &&
                editor.marginWidth(margin) > 0)
                return true;
        return false;
    }

    // The bytes the matching-tag highlight covers, as "[...]" around them.
    static std::string highlighted(frmNotePad* window) {
        const std::string text = window->textControl().text();
        std::string shown;
        bool inside = false;
        // Runs one step past the last byte so that a highlight reaching the end of the text still
        // gets its "]". Brackets are written only where the state changes, so a fully marked "<p>"
        // gives "[" at 0 and "]" at 3, and two highlights that touch would read as one.
        for (size_t at = 0; at <= text.size(); ++at) {
            const bool marked = at < text.size() &&
                                Text1(window).SendScintilla(
                                    Sci::SCI_INDICATORVALUEAT,
                                    static_cast<unsigned long>(
                                        window->extension<TagAssistant>()->matchingTagIndicator()),
                                    static_cast<long>(at)) != 0;
            if (marked != inside)
                shown += marked ? "[" : "]";
            inside = marked;
            if (at < text.size())
                shown += text[at];
        }
        return shown;
    }
};

// The faults other editors are known for, typed key by key into a page.
TEST_F(TagAssistance, ClosingTagsGoInOnlyAfterOpeningTagsAndNeverTwice) {
    // Each row gets a new window. The closing tag copies the case of the opening one, and none is
    // added for elements without content, self-closed tags, declarations, comments, processing
    // instructions or a ">" inside a script. In the last row the ">" between the quotes belongs to
    // the value, so only the final ">" ends the tag and brings in "</a>".
    const struct {
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"", "<b>", "<b></b>"},
        {"", "<DIV>", "<DIV></DIV>"},
        {"", "<Span>", "<Span></Span>"},
        {"", "<hr>", "<hr>"},
        {"", "<br/>", "<br/>"},
        {"", "<img src=\"a.png\">", "<img src=\"a.png\">"},
        {"", "<!DOCTYPE html>", "<!DOCTYPE html>"},
        {"", "<!-- <b> -->", "<!-- <b> -->"},
        {"", "<?php ?>", "<?php ?>"},
        {"<script>", "if (a > b) x();", "<script>if (a > b) x();"},
        {"", "<a title=\"x>y\">", "<a title=\"x>y\"></a>"},
    };
    for (const auto& c : cases) {
        frmNotePad* window = page(c.before, {"CloseTags"});
        type(window, QString::fromLatin1(c.typed));
        EXPECT_EQ(window->textControl().text(), c.after) << c.typed;
    }
}

TEST_F(TagAssistance, ATagTypedBeforeItsClosingTagGetsNoSecondOne) {
    frmNotePad* window = page("</b>", {"CloseTags"});
    // page() leaves the caret at the end, but the opening tag has to be typed in front of the
    // closing tag it pairs with.
    window->textControl().setSelStart(0);
    type(window, "<b>");
    EXPECT_EQ(window->textControl().text(), "<b></b>");
}

// Every row has the opening tag typed first, so its closing tag is put in behind the caret.
// "<b><b>x" has become "<b><b>x|</b></b>", and typing "</b>" passes the inner one and leaves the
// outer. A name in another case still matches, and the typed spelling wins: "<TITLE>" ends with
// "</title>". A different name, as in "<b>x</i>", is plain text and leaves "</b>" standing.
TEST_F(TagAssistance, AClosingTagTypedOutStepsOverTheOneThatWasPutIn) {
    const struct {
        const char* typed;
        const char* after;
    } cases[] = {
        {"<title>About</title>", "<title>About</title>|"},
        {"<title>About</title> more", "<title>About</title> more|"},
        {"<TITLE>About</title>", "<TITLE>About</title>|"},
        {"<b><b>x</b>", "<b><b>x</b>|</b>"},
        {"<b><i>x</i></b>", "<b><i>x</i></b>|"},
        {"<b>x</i>", "<b>x</i>|</b>"},
        {"<p>a <b>b</b></p>", "<p>a <b>b</b></p>|"},
    };
    for (const auto& [typed, after] : cases) {
        frmNotePad* window = page("", {"CloseTags"});
        type(window, QString::fromLatin1(typed));
        EXPECT_EQ(withCaret(window), after) << typed;
    }
}

TEST_F(TagAssistance, OnlyTheClosingTagThatWasPutInIsSteppedOverHoweverItsNameCameIn) {
    frmNotePad* window = page("<b></b>", {"CloseTags", "TagCompletion"});
    TextControl& text = window->textControl();
    // Offset 3 lies between the two tags. This "</b>" came with the page and was not put in by
    // typing, so the typed one is added in front of it.
    text.setSelStart(3);
    type(window, "x</b>");
    EXPECT_EQ(withCaret(window), "<b>x</b>|</b>");
    text.setText("");
    // Typing "<em>" puts "</em>" behind the caret, and "</" then opens the completion list.
    type(window, "<em>a</");
    // Return accepts an entry only while the list is open, so there is no use in going on without
    // it.
    ASSERT_TRUE(Text1(window).SendScintilla(Sci::SCI_AUTOCACTIVE));
    press(window, Qt::Key_Return);
    // The name came from the list rather than from keys, yet this ">" completes the tag and the
    // waiting "</em>" is stepped over instead of doubled.
    type(window, ">");
    EXPECT_EQ(withCaret(window), "<em>a</em>|");
}

TEST_F(TagAssistance, OneUndoTakesBackTheClosingTagAlone) {
    frmNotePad* window = page("", {"CloseTags"});
    type(window, "<p>");
    // The caret stays between the tags, behind the three bytes of "<p>", so typing goes on inside
    // the element.
    EXPECT_EQ(window->textControl().selStart(), 3);
    settle();
    item(window, "mnuEUndo").trigger();
    // The closing tag is an undo step apart from the typed characters, so a user who does not want
    // it can drop it and keep "<p>".
    EXPECT_EQ(window->textControl().text(), "<p>");
    settle();
    item(window, "mnuERedo").trigger();
    EXPECT_EQ(window->textControl().text(), "<p></p>");
}

TEST_F(TagAssistance, TheOptionsAreOffByDefaultAndNoTextWindowGetsThem) {
    // Comes before the second page, because that one turns the options on in the shared settings.
    frmNotePad* html = page("");
    type(html, "<b>");
    EXPECT_EQ(html->textControl().text(), "<b>");
    frmNotePad* text = page("", {"CloseTags", "TagCompletion"}, "NOTES.TXT");
    type(text, "<b>");
    EXPECT_EQ(text->textControl().text(), "<b>");
    // "<" was typed with completion on, yet no list is open, so the kind of document overrides the
    // option.
    EXPECT_FALSE(Text1(text).SendScintilla(Sci::SCI_AUTOCACTIVE));
}

TEST_F(TagAssistance, TheOptionsItemsTurnThemOnForOpenWindowsAndTheStoreKeepsThem) {
    frmNotePad* window = page("");
    for (const char* name :
         {"mnuOTagCompletion", "mnuOCloseTags", "mnuORenameTagPairs", "mnuOFolding"})
        EXPECT_FALSE(item(window, name).isChecked()) << name;
    // The window was opened with the option off, so the closing tag below shows that the menu item
    // reaches windows already open.
    item(window, "mnuOCloseTags").trigger();
    EXPECT_EQ(services.settings.get("Options", "CloseTags"), "1");
    EXPECT_TRUE(item(window, "mnuOCloseTags").isChecked());
    type(window, "<i>");
    EXPECT_EQ(window->textControl().text(), "<i></i>");
}

TEST_F(TagAssistance, TheTagAtTheCaretAndItsPartnerAreHighlighted) {
    frmNotePad* window = page("<div><p>a</p></div>");
    TextControl& text = window->textControl();
    // The tags start at 0 for "<div>", 5 for "<p>", 9 for "</p>" and 13 for "</div>", so 15 lies
    // inside the last one.
    text.setSelStart(15);
    settle();
    EXPECT_EQ(highlighted(window), "[<div>]<p>a</p>[</div>]");
    text.setSelStart(6);
    settle();
    EXPECT_EQ(highlighted(window), "<div>[<p>]a[</p>]</div>");
    // Offset 8 is right behind the ">" of "<p>", which already counts as outside the tag, so
    // nothing is marked.
    text.setSelStart(8);
    settle();
    EXPECT_EQ(highlighted(window), "<div><p>a</p></div>");
    // The second "<p>" takes the only "</p>", which leaves the first, where the caret stands,
    // without a partner to show.
    text.setText("<p>a<p>b</p>");
    text.setSelStart(1);
    settle();
    EXPECT_EQ(highlighted(window), "<p>a<p>b</p>");
}

TEST_F(TagAssistance, GoToMatchingTagAndSelectElementFromTheEditMenu) {
    frmNotePad* window = page("<ul><li>one</li><li>two</li></ul>");
    TextControl& text = window->textControl();
    text.setSelStart(1);
    item(window, "mnuEMatchingTag").trigger();
    // The jump lands in front of the "<" of "</ul>" at 28. A caret there still counts as at the
    // tag, so the same item leads back to 0.
    EXPECT_EQ(text.selStart(), 28);
    item(window, "mnuEMatchingTag").trigger();
    EXPECT_EQ(text.selStart(), 0);
    // Inside "two", which runs from 20 to 23. The first use selects the element around the caret,
    // and a repeat widens the selection to the parent.
    text.setSelStart(21);
    item(window, "mnuESelectElement").trigger();
    EXPECT_EQ(text.selText(), "<li>two</li>");
    item(window, "mnuESelectElement").trigger();
    EXPECT_EQ(text.selText(), "<ul><li>one</li><li>two</li></ul>");
    EXPECT_EQ(item(window, "mnuEMatchingTag").shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
}

TEST_F(TagAssistance, RenamingOneTagRenamesItsPartnerAndOneUndoTakesBackBoth) {
    frmNotePad* window = page("<div>x</div>", {"RenameTagPairs"});
    TextControl& text = window->textControl();
    // Behind the last letter of "div", where typing or deleting changes the name.
    text.setSelStart(4);
    type(window, "v");
    EXPECT_EQ(text.text(), "<divv>x</divv>");
    press(window, Qt::Key_Backspace);
    press(window, Qt::Key_Backspace);
    EXPECT_EQ(text.text(), "<di>x</di>");
    // The space ends the name, so the attribute that follows it stays in the opening tag alone.
    type(window, " a");
    EXPECT_EQ(text.text(), "<di a>x</di>");
    // Just before the ">" of "</di>": renaming works from the closing tag too, and the attribute
    // survives in the opening one.
    text.setSelStart(11);
    type(window, "n");
    EXPECT_EQ(text.text(), "<din a>x</din>");
    settle();
    item(window, "mnuEUndo").trigger();
    EXPECT_EQ(text.text(), "<di a>x</di>");
}

TEST_F(TagAssistance, TypingOverASelectedNameRenamesThePartnerAndOneUndoTakesBackBoth) {
    frmNotePad* window = page("<h1>About</h1>", {"RenameTagPairs"});
    TextControl& text = window->textControl();
    text.setSelStart(1);
    text.setSelLength(2);
    // The "h" replaces the selected "h1" in both tags, then "2" is added to both.
    type(window, "h2");
    EXPECT_EQ(text.text(), "<h2>About</h2>");
    // Selects the "2" of "</h2>", so a deleted selection is covered from the closing side.
    text.setSelStart(12);
    text.setSelLength(1);
    press(window, Qt::Key_Backspace);
    EXPECT_EQ(text.text(), "<h>About</h>");
    // A single key replaces the whole name here, so one undo has to bring back both the typed
    // letter and the selected "div" in both tags.
    text.setText("<div>x</div>");
    text.setSelStart(1);
    text.setSelLength(3);
    type(window, "p");
    EXPECT_EQ(text.text(), "<p>x</p>");
    settle();
    item(window, "mnuEUndo").trigger();
    EXPECT_EQ(text.text(), "<div>x</div>");
}

TEST_F(TagAssistance, BackspaceOverADoubledClosingTagLeavesTheOpeningTagAlone) {
    frmNotePad* window = page("<title>About</title></title>", {"CloseTags", "RenameTagPairs"});
    TextControl& text = window->textControl();
    // Behind the first of the two closing tags, whose 8 bytes the loop then erases one by one. Its
    // name shrinks on the way, and with renaming on, the opening tag must not shrink with it.
    text.setSelStart(20);
    for (int i = 0; i < 8; ++i)
        press(window, Qt::Key_Backspace);
    EXPECT_EQ(text.text(), "<title>About</title>");
}

TEST_F(TagAssistance, CompletionOffersNamesAndInsertsOnlyWhatIsAccepted) {
    frmNotePad* window = page("<BODY>", {"TagCompletion"});
    TextControl& text = window->textControl();
    ScintillaEditor& editor = Text1(window);
    type(window, "<");
    EXPECT_TRUE(editor.SendScintilla(Sci::SCI_AUTOCACTIVE));
    // Typed in lower case, but the accepted name is written in capitals, in keeping with the
    // "<BODY>" of the page.
    type(window, "secti");
    press(window, Qt::Key_Tab);
    EXPECT_EQ(text.text(), "<BODY><SECTION");
    type(window, " ");
    EXPECT_TRUE(editor.SendScintilla(Sci::SCI_AUTOCACTIVE));
    // Escape closes the list and leaves just what was typed.
    press(window, Qt::Key_Escape);
    EXPECT_FALSE(editor.SendScintilla(Sci::SCI_AUTOCACTIVE));
    EXPECT_EQ(text.text(), "<BODY><SECTION ");
    type(window, "cla");
    press(window, Qt::Key_Return);
    EXPECT_EQ(text.text(), "<BODY><SECTION class");
    // CloseTags is off, so ">" adds nothing, and "</" offers the name of the element still open.
    type(window, ">x</");
    EXPECT_TRUE(editor.SendScintilla(Sci::SCI_AUTOCACTIVE));
    press(window, Qt::Key_Return);
    EXPECT_EQ(text.text(), "<BODY><SECTION class>x</SECTION");
}

TEST_F(TagAssistance, HugeMarkupKeepsTypingAndHighlightingWorking) {
    // Makes 500,000 bytes of tags nested 100,000 deep with no closing tag, then one tag with a
    // name of 10,000 letters. A search for a partner finds none and has to cope with both depth
    // and length.
    std::string divs;
    for (int i = 0; i < 100'000; ++i)
        divs += "<div>";
    frmNotePad* window = page(divs + "<" + std::string(10'000, 'n') + ">",
                              {"CloseTags", "TagCompletion", "RenameTagPairs"});
    TextControl& text = window->textControl();
    type(window, "<p>");
    EXPECT_EQ(text.textRange(text.textLength() - 7, 7), "<p></p>");
    // Every "<div>" is 5 bytes, so one starts at 250,000 and this caret is inside its name.
    text.setSelStart(250'002);
    settle();
    EXPECT_EQ(highlighted(window).find('['), std::string::npos);
    text.setSelStart(static_cast<long>(divs.size()) + 3);
    type(window, "x");
    // 10,002 bytes for the long tag, 7 for "<p></p>" and 1 for the "x", which has no partner to be
    // copied to.
    EXPECT_EQ(text.textLength(), static_cast<long>(divs.size()) + 10'002 + 8);
}

TEST_F(TagAssistance, CharacterReferencesAreInsertedFromTheListAndConvertedFromTheSelection) {
    frmNotePad* window = page("caf\xC3\xA9 \xE2\x80\x94 x");
    TextControl& text = window->textControl();
    text.setSelStart(0);
    // The length is in bytes, so the two and three byte characters are selected whole; the ASCII
    // around them comes through unchanged.
    text.setSelLength(text.textLength());
    item(window, "mnuEConvertRefs").trigger();
    EXPECT_EQ(text.text(), "caf&eacute; &mdash; x");
    text.setSelStart(0);
    item(window, "mnuECharRef").trigger();
    auto& dialog = child<QWidget>(&frame(), "CharacterReferenceWindow");
    QTest::keyClicks(&child<QLineEdit>(&dialog, "txtSearch"), "hearts");
    child<QPushButton>(&dialog, "cmdInsert").click();
    EXPECT_EQ(text.text(), "&hearts;caf&eacute; &mdash; x");
    // The search takes the character itself as well as its name. The dialog stays open between
    // inserts, and each reference lands behind the one before.
    child<QLineEdit>(&dialog, "txtSearch").setText(QString(QChar(0xA9)));
    child<QPushButton>(&dialog, "cmdInsert").click();
    EXPECT_EQ(text.text(), "&hearts;&copy;caf&eacute; &mdash; x");
    // With no match, Insert leaves the text as it was.
    child<QLineEdit>(&dialog, "txtSearch").setText("no such name");
    child<QPushButton>(&dialog, "cmdInsert").click();
    EXPECT_EQ(text.text(), "&hearts;&copy;caf&eacute; &mdash; x");
}

// An 8-bit HTML page asks before writing what its set cannot hold as a reference; No refuses it
// as before, and a text window refuses it without asking.
TEST_F(TagAssistance, AnEightBitPageOffersReferencesForWhatItsSetCannotHold) {
    start();
    const auto type8 = [](frmNotePad* window, char16_t character) {
        // The character travels as the text of the event with no key code, because these Greek
        // letters have no Latin-1 form to pass to keyClicks.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(character)));
        QApplication::sendEvent(&Text1(window), &press);
    };
    for (const char* name : {"latin.htm", "latin.txt"}) {
        // The lone byte E9 followed by a space is not valid UTF-8, and the window works in
        // Windows-1252.
        writeFileBytes(home.file(name), "caf\xe9 ");
        frame().LoadFileIntoDocument(home.file(name));
        activeText().setSelStart(activeText().textLength());
        // Yes is for the alpha and No for the omega, so only the alpha arrives, as a reference.
        services.messageBox.answers = {MessageAnswer::Yes, MessageAnswer::No};
        services.messageBox.shown.clear();
        type8(active(), u'\u03b1');
        type8(active(), u'\u03c9');
        // A heart and an e acute in UTF-8. The set holds the second, so after a Yes only the heart
        // turns into a reference and the other becomes the byte E9.
        services.clipboard.content = "\xe2\x99\xa5\xc3\xa9";
        services.messageBox.answers = {MessageAnswer::Yes};
        item(active(), "mnuEPaste").trigger();
        const bool html = std::string(name) == "latin.htm";
        EXPECT_EQ(activeText().text(), html ? "caf\xe9 &alpha;&hearts;\xe9" : "caf\xe9 ") << name;
        const std::string question = cannotHoldMessage(TextEncoding::Windows1252) +
                                     " Insert it as an HTML character reference?";
        const std::vector<std::string> asked{question, question, question};
        // Three attempts in the text window leave a single message, and the paste is refused
        // whole, including the character that would fit.
        const std::vector<std::string> refused{cannotHoldMessage(TextEncoding::Windows1252)};
        EXPECT_EQ(services.messageBox.texts(), html ? asked : refused) << name;
    }
}

TEST_F(TagAssistance, FoldingShowsItsMarginInHtmlWindowsAndNeverChangesTheText) {
    const std::string text = "<html>\r\n<body>\r\n<p>\r\nx\r\n</p>\r\n</body>\r\n</html>";
    frmNotePad* window = page(text, {"Folding"});
    ScintillaEditor& editor = Text1(window);
    settle();
    const int foldMargin = window->extension<TagAssistant>()->foldMargin();
    EXPECT_GT(editor.marginWidth(foldMargin), 0);
    // Fold levels are set while the text is styled, so the whole document is styled before folding
    // is asked for.
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    editor.SendScintilla(Sci::SCI_FOLDALL, static_cast<unsigned long>(Sci::SC_FOLDACTION_CONTRACT));
    // Lines count from 0, so this is "<body>", hidden under the folded "<html>".
    EXPECT_FALSE(editor.SendScintilla(Sci::SCI_GETLINEVISIBLE, 1UL));
    EXPECT_EQ(window->textControl().text(), text);
    item(window, "mnuOFolding").trigger();
    EXPECT_EQ(editor.marginWidth(foldMargin), 0);
    // Turning folding off has to show hidden lines again, as no margin is left to open them with.
    EXPECT_TRUE(editor.SendScintilla(Sci::SCI_GETLINEVISIBLE, 1UL));
    frmNotePad* notes = page(text, {}, "NOTES.TXT");
    // The item was switched off above, so this switches folding on again, from a window that must
    // still show no fold tree.
    item(notes, "mnuOFolding").trigger();
    EXPECT_FALSE(showsFoldTree(Text1(notes)));
}

TEST_F(TagAssistance, FoldingFollowsAWindowSavedUnderAnotherKindOfName) {
    const std::string text = "<html>\r\n<body>\r\n</body>\r\n</html>";
    frmNotePad* window = page(text, {"Folding"}, "NOTES.TXT");
    settle();
    EXPECT_FALSE(showsFoldTree(Text1(window)));
    ASSERT_TRUE(window->WriteDocument(home.file("page.htm")));
    // The kind of document follows the new name at the time of saving, without opening the file
    // again.
    EXPECT_TRUE(showsFoldTree(Text1(window)));
    ASSERT_TRUE(window->WriteDocument(home.file("page.txt")));
    EXPECT_FALSE(showsFoldTree(Text1(window)));
}

} // namespace
} // namespace quillet::testing
