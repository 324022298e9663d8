/*
 * Drives the CSS help in real editor windows: completion lists, colour swatches, the colour dialog
 * and the underlines of undefined classes. A test writes a file, opens it with the options it
 * needs, sends keys, clicks or menu commands, and reads the outcome from the window's text or
 * through Scintilla messages. Answers for the colour dialog are queued before the action that asks
 * for them, and the requests it received are looked at afterwards. Options and queued answers
 * belong to the whole test, so they carry over from one window to the next.
 */
#include "support/FormFixture.h"

#include "css/forms/ColourSwatches.h"
#include "css/forms/CssAssistant.h"

#include <QTest>

namespace quillet::testing {
namespace {

using Sci = QsciScintillaBase;

class CssAssist : public FormTest {
protected:
    // A window of the file (written with the text first), the caret at the text's end.
    frmNotePad* window(const std::string& name, const std::string& text,
                       std::initializer_list<const char*> options = {}) {
        // Saved before the frame starts and the window opens, and left on for later windows of the
        // same test.
        for (const char* option : options)
            services.settings.save("Options", option, "1");
        // The first window of a test starts the frame; later ones share it.
        if (!frame_)
            start();
        const std::string path = folder.file(name);
        writeFileBytes(path, text);
        std::string caption = path;
        for (char& c : caption)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // toupper needs an unsigned value, hence the cast above: a negative char from a byte
        // outside ASCII would be undefined.
        frmNotePad* opened = &frame().openDocumentWindow(caption, path, text);
        // Typing then goes on from where the text ends.
        opened->textControl().setSelStart(opened->textControl().textLength());
        settle();
        return opened;
    }

    static void type(frmNotePad* window, const QString& keys) {
        QTest::keyClicks(&Text1(window), keys);
    }

    // Gives the selected entry, not the whole list, or a fixed text when no list is open.
    static std::string listed(frmNotePad* window) {
        ScintillaEditor& editor = Text1(window);
        if (!editor.SendScintilla(Sci::SCI_AUTOCACTIVE))
            return "(no list)";
        // Asked with a null buffer, Scintilla gives the length alone. The second call fills the
        // string, and the closing zero falls on the string's own terminator.
        std::string current(static_cast<size_t>(editor.SendScintilla(
                                Sci::SCI_AUTOCGETCURRENTTEXT, 0UL, static_cast<void*>(nullptr))),
                            '\0');
        editor.SendScintilla(Sci::SCI_AUTOCGETCURRENTTEXT, 0UL, current.data());
        return current;
    }

    // The indicator's number is asked of the extension rather than fixed here; underline() does
    // the same.
    static int swatches(frmNotePad* window) {
        return window->extension<ColourSwatches>()->indicator();
    }
    static int underline(frmNotePad* window) {
        return window->extension<CssAssistant>()->undefinedClassIndicator();
    }

    // Gives 0 where the indicator is not set, so the tests compare with 0 for "no mark".
    static long indicatorAt(frmNotePad* window, int indicator, size_t position) {
        return Text1(window).SendScintilla(Sci::SCI_INDICATORVALUEAT,
                                           static_cast<unsigned long>(indicator),
                                           static_cast<long>(position));
    }

    TempDir folder;
};

TEST_F(CssAssist, CompletionListsWhatEachPlaceOfCssTakes) {
    // The text in before is there when the window opens; typed is sent key by key, since typing is
    // what brings up the list.
    const struct {
        const char* file;
        const char* before;
        const char* typed;
        const char* listed;
    } cases[] = {
        {"style.css", "", "p { disp", "display"},
        {"style.css", "p { display: ", "fle", "flex"},
        {"style.css", "p { color: ", "rebecca", "rebeccapurple"},
        {"style.css", "", "a:hov", "hover"},
        {"style.css", "", "@medi", "media"},
        {"style.css", ":root { --accent: red } p { color: ", "var(--a", "var(--accent)"},
        {"page.html", "<style>\np { ", "backgr", "background"},
        {"page.html", "<p ", "style=\"font-w", "font-weight"},
        {"page.html", "<style>.card { }</style><p ", "class=\"ca", "card"},
        {"page.html", "<style>#top { }</style><p ", "id=\"t", "top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        frmNotePad* opened = window(c.file, c.before, {"CssCompletion"});
        type(opened, QString::fromLatin1(c.typed));
        EXPECT_EQ(listed(opened), c.listed);
        // Closes the list before the next case opens its window.
        QTest::keyClick(&Text1(opened), Qt::Key_Escape);
    }
}

TEST_F(CssAssist, ChoosingFromTheListWritesTheWordAndTheOptionIsOffByDefault) {
    frmNotePad* opened = window("style.css", "", {"CssCompletion"});
    type(opened, "p { disp");
    QTest::keyClick(&Text1(opened), Qt::Key_Return);
    // Return completes the word and adds no line break.
    EXPECT_EQ(opened->textControl().text(), "p { display");
    // The first window left the option on, so it is turned off before the next one opens.
    services.settings.save("Options", "CssCompletion", "0");
    frmNotePad* plain = window("plain.css", "");
    type(plain, "p { disp");
    EXPECT_EQ(listed(plain), "(no list)");
    // The option is on again, so it is the kind of file that keeps the list away.
    frmNotePad* text = window("notes.txt", "", {"CssCompletion"});
    type(text, "p { disp");
    EXPECT_EQ(listed(text), "(no list)");
}

TEST_F(CssAssist, ClassesComeFromTheStylesheetsThePageLinksAndTheirOpenWindows) {
    // The page links site.css, which imports base.css, so from-import is reached in two steps.
    writeFileBytes(folder.file("base.css"), ".from-import { }");
    writeFileBytes(folder.file("site.css"), "@import 'base.css'; .from-link { }");
    frmNotePad* page =
        window("index.html", "<link rel=\"stylesheet\" href=\"site.css\">\n<p ", {"CssCompletion"});
    type(page, "class=\"from-i");
    EXPECT_EQ(listed(page), "from-import");
    QTest::keyClick(&Text1(page), Qt::Key_Escape);
    frmNotePad* sheet = window("site.css", "@import 'base.css'; .from-link { }");
    // The file on disk keeps .from-link, so typed-unsaved can come from the window's text alone.
    sheet->textControl().setText("@import 'base.css'; .typed-unsaved { }");
    sheet->setChanged(true);
    frame().activateDocument(*page);
    // The first quote closes the class value typed earlier, and a second class attribute begins
    // after it.
    type(page, "\" class=\"typed-u");
    EXPECT_EQ(listed(page), "typed-unsaved");
}

TEST_F(CssAssist, EachColourInViewHasASwatchOfItsOwnColour) {
    // Values out of range are clamped: rgb(300, -1, 5) becomes 255, 0, 5, which is 0x0500FF with
    // blue first. #ggg has no hex digits, so it is not a colour.
    const std::string page =
        "<body bgcolor=\"#FFFFCC\" text=black>\n"
        "<style>h1 { color: rgb(300, -1, 5); border: 1px solid #ggg }</style>\n"
        "<p style=\"background: hsl(120, 100%, 50%)\" class=\"red\">red</p>\n";
    frmNotePad* opened = window("page.html", page);
    const struct {
        const char* text;
        long colour; // 0xBBGGRR, as Scintilla holds colours
    } cases[] = {
        {"#FFFFCC", 0xCCFFFF},
        {"black", 0x000000},
        {"rgb(300", 0x0500FF},
        {"hsl(120", 0x00FF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t at = page.find(c.text);
        // The value bit says that the rest is a colour. It also keeps black, whose colour is 0,
        // apart from a place with no swatch.
        EXPECT_EQ(indicatorAt(opened, swatches(opened), at), Sci::SC_INDICVALUEBIT | c.colour);
        // Three bytes on is still inside each of these colours, so the swatch must cover more than
        // the first character.
        EXPECT_EQ(indicatorAt(opened, swatches(opened), at + 3), Sci::SC_INDICVALUEBIT | c.colour);
    }
    // In turn a bad hex colour, a selector, a class name and plain text, none of which may have a
    // swatch.
    for (const char* none : {"#ggg", "h1", "red\"", "red<"})
        EXPECT_EQ(indicatorAt(opened, swatches(opened), page.find(none)), 0) << none;
    // The same characters are an id in the selector at 0 and a colour in the value at 14 to 17.
    frmNotePad* sheet = window("style.css", "#a00 { color: #a00 }");
    EXPECT_EQ(indicatorAt(sheet, swatches(sheet), 0), 0);
    EXPECT_EQ(indicatorAt(sheet, swatches(sheet), 15), Sci::SC_INDICVALUEBIT | 0x0000AA);
}

TEST_F(CssAssist, PickColourWritesTheChosenColourBackAsItWasWrittenInOneUndoStep) {
    const struct {
        const char* before;
        const char* after;
        bool alpha;
    } cases[] = {
        {"p { color: #A00; }", "p { color: #123456; }", false},
        {"p { color: #a00; }", "p { color: #123456; }", false},
        {"p { color: rgb(300, -1, 5); }", "p { color: rgb(18, 52, 86); }", false},
        {"p { color: rgba(1, 2, 3, 0.5); }", "p { color: rgba(18, 52, 86, 0.502); }", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        frmNotePad* opened = window("style.css", c.before);
        // 12 is one past the first character of the colour, which starts at 11 in each of these
        // texts.
        opened->textControl().setSelStart(12);
        // The alpha of 0x80 is 128 of 255, written as 0.502 in rgba(); the forms without alpha
        // drop it. 0x12, 0x34 and 0x56 are 18, 52 and 86.
        services.dialog.colourAnswers.push_back(ColourChoice{0x12, 0x34, 0x56, 0x80});
        item(opened, "mnuEPickColour").trigger();
        EXPECT_EQ(opened->textControl().text(), c.after);
        ASSERT_FALSE(services.dialog.colourRequests.empty());
        // The second part of a request says whether the dialog should offer alpha, which only the
        // rgba() case wants.
        EXPECT_EQ(services.dialog.colourRequests.back().second, c.alpha);
        settle();
        // A single undo must bring back the whole old text, so the replacement may not be split
        // into steps.
        item(opened, "mnuEUndo").trigger();
        EXPECT_EQ(opened->textControl().text(), c.before);
    }
    // Requests pile up over the cases, so the first is that of #A00, widened to AA, 0, 0 and fully
    // opaque.
    EXPECT_EQ(services.dialog.colourRequests.front().first, (ColourChoice{0xAA, 0, 0, 255}));
}

TEST_F(CssAssist, PickColourCancelledChangesNothingAndWithNoColourInsertsOne) {
    frmNotePad* opened = window("style.css", "p { color: red; }");
    opened->textControl().setSelStart(12);
    // An empty answer is a cancelled dialog.
    services.dialog.colourAnswers.push_back(std::nullopt);
    item(opened, "mnuEPickColour").trigger();
    EXPECT_EQ(opened->textControl().text(), "p { color: red; }");
    // The dialog starts from the colour at the caret, here the name red turned into numbers.
    EXPECT_EQ(services.dialog.colourRequests.back().first, (ColourChoice{255, 0, 0, 255}));
    services.dialog.colourAnswers.push_back(ColourChoice{0, 0, 255, 255});
    item(opened, "mnuEPickColour").trigger();
    // A colour written as a name comes back as a name when the chosen one has one.
    EXPECT_EQ(opened->textControl().text(), "p { color: blue; }");
    // Just after the brace there is no colour to replace, so the choice is inserted at the caret
    // as lower-case hex.
    opened->textControl().setSelStart(3);
    services.dialog.colourAnswers.push_back(ColourChoice{0x0A, 0x0B, 0x0C, 255});
    item(opened, "mnuEPickColour").trigger();
    EXPECT_EQ(opened->textControl().text(), "p {#0a0b0c color: blue; }");
}

TEST_F(CssAssist, CtrlClickOnASwatchOpensTheColourDialog) {
    frmNotePad* opened = window("style.css", "p { color: #a00; }");
    ScintillaEditor& editor = Text1(opened);
    // Position 13 is inside #a00, which spans 11 to 15. The few pixels added move the point from
    // the character's corner onto it.
    const QPoint at(
        static_cast<int>(editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, 13L)) + 2,
        static_cast<int>(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, 13L)) + 4);
    services.dialog.colourAnswers.push_back(ColourChoice{0, 0x11, 0x22, 255});
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    // A plain click leaves the queued answer unused, so it is still there for the Ctrl+click.
    EXPECT_TRUE(services.dialog.colourRequests.empty());
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    settle();
    // 00, 11 and 22 are doubled digits, so the short form of #a00 can be kept.
    EXPECT_EQ(opened->textControl().text(), "p { color: #012; }");
    // The Ctrl+click was spent on the dialog and added no second caret.
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETSELECTIONS), 1);
    // Away from a swatch, Ctrl+click adds a caret as it does everywhere else.
    const QPoint away(
        static_cast<int>(editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, 1L)) + 1,
        static_cast<int>(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, 1L)) + 4);
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::ControlModifier, away);
    settle();
    EXPECT_EQ(editor.SendScintilla(Sci::SCI_GETSELECTIONS), 2);
    EXPECT_EQ(services.dialog.colourRequests.size(), 1u);
    EXPECT_EQ(opened->textControl().text(), "p { color: #012; }");
}

TEST_F(CssAssist, UndefinedClassesAreUnderlinedOnlyWhenAsked) {
    writeFileBytes(folder.file("site.css"), ".linked { }");
    const std::string page = "<link rel=stylesheet href=site.css><style>.inline { }</style>\n"
                             "<p class=\"inline missing linked\">x</p>";
    // Opened before the option is saved; a window after that would have it on.
    frmNotePad* quiet = window("quiet.html", page);
    EXPECT_EQ(indicatorAt(quiet, underline(quiet), page.find("missing")), 0);
    frmNotePad* opened = window("page.html", page, {"UndefinedClasses"});
    EXPECT_NE(indicatorAt(opened, underline(opened), page.find("missing")), 0);
    // "missing" has seven letters, so +6 is its last one and +7, checked below, is the blank after
    // it.
    EXPECT_NE(indicatorAt(opened, underline(opened), page.find("missing") + 6), 0);
    // The extra "m" finds the class in the attribute, not the .inline rule; the quote after
    // "linked" serves the same end.
    EXPECT_EQ(indicatorAt(opened, underline(opened), page.find("inline m")), 0);
    EXPECT_EQ(indicatorAt(opened, underline(opened), page.find("linked\"")), 0);
    EXPECT_EQ(indicatorAt(opened, underline(opened), page.find("missing") + 7), 0);
}

} // namespace
} // namespace quillet::testing
