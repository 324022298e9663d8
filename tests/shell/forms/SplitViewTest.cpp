/*
 * Checks a document window split into two views of one text. The window's edit control and a
 * second editor share a Scintilla document, so text, undo history, styling and marks are common to
 * both, while caret, selection and scroll belong to each view. Tests open a page, split it through
 * the menu, act on one view and look at the other. They also cover what could part the two: a new
 * document under the window, a change of the split, its end, and the closing of the window.
 */
#include "platform/qt/ScintillaEditor.h"
#include "support/FormFixture.h"

#include <QTest>

#include <functional>

namespace quillet::testing {
namespace {

using Sci = ScintillaEditor;

class SplitViews : public FormTest {
protected:
    std::string page() {
        // The two opening lines are 0 and 1, so paragraph i stands on line i + 2. The text is the
        // same at each call, so a test can compare the file on disk with it later.
        std::string text = "<html>\r\n<body>\r\n";
        for (int i = 0; i < 300; ++i)
            text += "<p>paragraph " + std::to_string(i) + "</p>\r\n";
        return text + "</body>\r\n</html>\r\n";
    }
    frmNotePad* openPage() {
        const std::string path = home.file("page.html");
        writeFileBytes(path, page());
        frame().LoadFileIntoDocument(path);
        settle();
        return active();
    }
    static ScintillaEditor* second(frmNotePad* window) {
        // Gives null while the window is not split, which the tests use to tell that the view is
        // gone.
        return window->findChild<ScintillaEditor*>(QStringLiteral("secondView"));
    }
    static long send(ScintillaEditor* view, unsigned int message, unsigned long w = 0, long l = 0) {
        return view->SendScintilla(message, w, l);
    }
    void choose(frmNotePad* window, const char* name) {
        // The menu items are brought up to date with the window first, since a disabled one would
        // not act when triggered.
        window->refreshCommands();
        item(window, name).trigger();
        settle();
    }
};

TEST_F(SplitViews, ASecondViewShowsTheSameTextWithItsOwnCaretAndScroll) {
    start();
    frmNotePad* window = openPage();
    choose(window, "mnuWSplitStacked");
    ScintillaEditor* view = second(window);
    ASSERT_NE(view, nullptr);
    ScintillaEditor& main = Text1(window);
    // The same document pointer means one shared text, not two copies kept alike.
    EXPECT_EQ(send(view, Sci::SCI_GETDOCPOINTER), send(&main, Sci::SCI_GETDOCPOINTER));
    // One above the other, both as wide as the window.
    EXPECT_GT(view->geometry().top(), main.geometry().bottom());
    EXPECT_EQ(view->width(), window->width());
    EXPECT_EQ(main.width(), window->width());
    // bottom() of a QRect is top + height - 1, so the last row of the window is height() - 1.
    EXPECT_GE(view->geometry().bottom(), window->height() - 1);

    // The caret is moved before the scroll, because SCI_GOTOLINE scrolls by itself and would
    // change the first line.
    send(view, Sci::SCI_GOTOLINE, 160);
    send(view, Sci::SCI_SETFIRSTVISIBLELINE, 150);
    settle();
    EXPECT_EQ(send(view, Sci::SCI_GETFIRSTVISIBLELINE), 150);
    EXPECT_EQ(send(&main, Sci::SCI_GETFIRSTVISIBLELINE), 0);
    EXPECT_EQ(send(&main, Sci::SCI_GETCURRENTPOS), 0);

    // Typed in the second view, the text is in the window's document, changed.
    view->setFocus();
    QTest::keyClicks(view, "new ");
    settle();
    const long line160 = send(&main, Sci::SCI_POSITIONFROMLINE, 160);
    EXPECT_EQ(window->textControl().text().substr(static_cast<size_t>(line160), 7), "new <p>");
    EXPECT_TRUE(window->isChanged());
    // Typed in the edit control, the text shows in the second view's document.
    window->textControl().setSelStart(0);
    window->textControl().setSelText("X");
    // This edit came from the edit control and the one before from the second view, so the undo
    // that follows takes back the "X" and leaves "new " in place.
    EXPECT_EQ(send(view, Sci::SCI_GETCHARAT, 0), 'X');
    // The document has one undo history: Undo takes back the last edit, whichever view made it.
    choose(window, "mnuEUndo");
    EXPECT_EQ(send(view, Sci::SCI_GETCHARAT, 0), '<');
}

TEST_F(SplitViews, TheSecondViewDrawsAsTheEditControlDoes) {
    start();
    frmNotePad* window = openPage();
    ScintillaEditor& main = Text1(window);
    // The look of an indicator belongs to a view, but the range filled with it belongs to the
    // document. Both are set before the split, so the new view has to take over the look of
    // indicator 9 or the mark would be drawn differently there.
    send(&main, Sci::SCI_INDICSETSTYLE, 9, Sci::INDIC_SQUIGGLE);
    send(&main, Sci::SCI_INDICSETFORE, 9, 0x0000FF);
    send(&main, Sci::SCI_SETINDICATORCURRENT, 9);
    // "<html>" and its line end take 8 bytes, so 8 to 13 is "<body>". Position 10, asked further
    // down, lies inside it.
    send(&main, Sci::SCI_INDICATORFILLRANGE, 8, 6);
    choose(window, "mnuWSplitSideBySide");
    ScintillaEditor* view = second(window);
    ASSERT_NE(view, nullptr);
    // Side by side, both as high as the window.
    EXPECT_GT(view->geometry().left(), main.geometry().right());
    EXPECT_EQ(view->height(), window->height());
    // The markup's styles and the marks, which the document holds, look the same in both.
    send(view, Sci::SCI_COLOURISE, 0, -1);
    // Position 1 is the "h" of "<html>", so this is the style of a tag.
    const long tagStyle = send(view, Sci::SCI_GETSTYLEAT, 1);
    EXPECT_EQ(tagStyle, send(&main, Sci::SCI_GETSTYLEAT, 1));
    for (const unsigned int property : {Sci::SCI_STYLEGETFORE, Sci::SCI_STYLEGETBACK,
                                        Sci::SCI_STYLEGETSIZEFRACTIONAL, Sci::SCI_STYLEGETWEIGHT})
        EXPECT_EQ(send(view, property, static_cast<unsigned long>(tagStyle)),
                  send(&main, property, static_cast<unsigned long>(tagStyle)))
            << property;
    EXPECT_EQ(send(view, Sci::SCI_INDICGETSTYLE, 9), Sci::INDIC_SQUIGGLE);
    EXPECT_EQ(send(view, Sci::SCI_INDICGETFORE, 9), 0x0000FF);
    EXPECT_EQ(send(view, Sci::SCI_INDICATORVALUEAT, 9, 10), 1);
    // Zoom, wrapping and the font follow the edit control.
    choose(window, "mnuOZoomIn");
    EXPECT_EQ(send(view, Sci::SCI_GETZOOM), send(&main, Sci::SCI_GETZOOM));
    // Without this, two views that both ignored the zoom would pass as equal.
    EXPECT_NE(send(view, Sci::SCI_GETZOOM), 0);
    choose(window, "mnuOWordWrap");
    EXPECT_EQ(send(view, Sci::SCI_GETWRAPMODE), Sci::SC_WRAP_WORD);
    window->textControl().setFont(FontSpec{"Liberation Mono", 14, true, false});
    settle();
    const auto defaultStyle = static_cast<unsigned long>(Sci::STYLE_DEFAULT);
    // Scintilla gives fractional sizes in hundredths of a point, so 14 points are 1400. The tag
    // style is asked as well, because a font set only on the default style would leave the markup
    // in the old size.
    EXPECT_EQ(send(view, Sci::SCI_STYLEGETSIZEFRACTIONAL, defaultStyle), 1400);
    EXPECT_EQ(send(view, Sci::SCI_STYLEGETSIZEFRACTIONAL, static_cast<unsigned long>(tagStyle)),
              1400);
    EXPECT_EQ(send(view, Sci::SCI_STYLEGETWEIGHT, defaultStyle), Sci::SC_WEIGHT_BOLD);
}

TEST_F(SplitViews, SelectionKeysInTheSecondViewActOnItsOwnSelection) {
    start();
    frmNotePad* window = openPage();
    frame().activateWindow();
    // Menu shortcuts such as Ctrl+N work only in the active window, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    choose(window, "mnuWSplitStacked");
    ScintillaEditor* view = second(window);
    ASSERT_NE(view, nullptr);
    // The edit control selects "<html>", bytes 0 to 5, so that a Delete sent to the wrong view
    // would show in the text.
    window->textControl().setSelStart(0);
    window->textControl().setSelLength(6);
    view->setFocus();
    // "body" on line 1.
    send(view, Sci::SCI_SETSEL, 9, 13);
    // Bytes 9 to 12 go and "<body>" becomes "<>". The edit control's selection lies before them
    // and keeps its length of 6.
    QTest::keyClick(view, Qt::Key_Delete);
    settle();
    EXPECT_TRUE(window->textControl().text().starts_with("<html>\r\n<>\r\n"));
    EXPECT_EQ(window->textControl().selLength(), 6);
    // Keys of other commands still reach the window's menus.
    QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
    settle();
    // The empty window of the start, the page and the new one.
    EXPECT_EQ(captions().size(), 3U);
}

// Saved as another kind, or read again from disk, the window's text is in a new document: the
// second view shows and edits that one, so that nothing typed in it is lost.
TEST_F(SplitViews, TheSecondViewFollowsTheTextIntoANewDocument) {
    // Each way gets the window already split and leaves its text in another document.
    const std::pair<const char*, std::function<void(frmNotePad*)>> ways[] = {
        {"saved as a page",
         [this](frmNotePad* window) {
             services.dialog.saveAnswers = {home.file("notes.html")};
             choose(window, "mnuFSaveAs");
         }},
        {"read again from disk",
         [this](frmNotePad* window) {
             writeFileBytes(home.file("notes.txt"), "<p>changed elsewhere</p>\r\n");
             // Queued before the check, which asks whether to read the changed file again.
             services.messageBox.answers = {MessageAnswer::Yes};
             window->checkFileOnDisk();
             settle();
         }},
    };
    for (const auto& [name, renew] : ways) {
        SCOPED_TRACE(name);
        start();
        writeFileBytes(home.file("notes.txt"), "<p>notes</p>\r\n");
        frame().LoadFileIntoDocument(home.file("notes.txt"));
        frmNotePad* window = active();
        settle();
        choose(window, "mnuWSplitStacked");
        ScintillaEditor* view = second(window);
        ASSERT_NE(view, nullptr);
        renew(window);
        // The pointer from before the change is still used, so the second view itself has to live
        // on and be given the new document.
        view->setFocus();
        QTest::keyClicks(view, "typed");
        settle();
        ScintillaEditor& main = Text1(window);
        // Had the view stayed with the old document, "typed" would be in a text that the window no
        // longer saves.
        EXPECT_EQ(send(view, Sci::SCI_GETDOCPOINTER), send(&main, Sci::SCI_GETDOCPOINTER));
        EXPECT_NE(window->textControl().text().find("typed"), std::string::npos);
        EXPECT_TRUE(window->isChanged());
        // The tag's colour is compared too, since a view that has the new text could still draw it
        // with the old styles.
        const auto style = static_cast<unsigned long>(send(&main, Sci::SCI_GETSTYLEAT, 1));
        EXPECT_EQ(send(view, Sci::SCI_STYLEGETFORE, style),
                  send(&main, Sci::SCI_STYLEGETFORE, style));
        frame_.reset();
        settle();
    }
}

TEST_F(SplitViews, UnsplitKeepsTheTextAndTheEditControlTakesTheWholeWindow) {
    start();
    frmNotePad* window = openPage();
    choose(window, "mnuWSplitStacked");
    EXPECT_TRUE(item(window, "mnuWSplitStacked").isChecked());
    EXPECT_FALSE(item(window, "mnuWSplitSideBySide").isChecked());
    // Goes from one split straight to the other, without an unsplit in between. The two items
    // exclude each other.
    choose(window, "mnuWSplitSideBySide");
    window->refreshCommands();
    EXPECT_FALSE(item(window, "mnuWSplitStacked").isChecked());
    EXPECT_TRUE(item(window, "mnuWSplitSideBySide").isChecked());
    EXPECT_TRUE(item(window, "mnuWUnsplit").isEnabled());
    second(window)->setFocus();
    // The second view is looked up anew after the change of split, and its caret is at the start
    // of the text.
    QTest::keyClicks(second(window), "kept ");
    choose(window, "mnuWUnsplit");
    EXPECT_EQ(second(window), nullptr);
    // The words were typed in the view that is now gone, yet they stay, because the document
    // belongs to the window.
    EXPECT_TRUE(window->textControl().text().starts_with("kept <html>"));
    EXPECT_EQ(Text1(window).geometry(), window->rect());
    window->refreshCommands();
    EXPECT_FALSE(item(window, "mnuWUnsplit").isEnabled());
    EXPECT_FALSE(item(window, "mnuWSplitStacked").isChecked());
}

TEST_F(SplitViews, AWindowWithASecondViewClosesAndTheOthersGoOn) {
    start();
    frmNotePad* window = openPage();
    choose(window, "mnuWSplitStacked");
    second(window)->setFocus();
    QTest::keyClicks(second(window), "lost");
    // The text typed in the second view counts as a change of the window, so closing asks; No
    // gives it up.
    services.messageBox.answers = {MessageAnswer::No};
    closeWindow(window);
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
    // The file is as it was: the close question's No gave the text up.
    EXPECT_EQ(readFileBytes(home.file("page.html")), page());
    frmNotePad* other = openPage();
    // The page is split but unchanged this time, so the program ends without an answer being
    // queued.
    choose(other, "mnuWSplitSideBySide");
    frame().close();
    settle();
    EXPECT_TRUE(frame().hasEnded());
}

} // namespace
} // namespace quillet::testing
