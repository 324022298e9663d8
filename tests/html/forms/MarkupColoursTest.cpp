/*
 * Checks when a document window shows coloured HTML and that colouring leaves the editor's font
 * alone. The helpers ask the Scintilla control directly for its lexer and for the colour, size,
 * weight, slant and font name of its styles. The tests then change what the colouring depends on,
 * namely the window's caption, the stored Options setting and the chosen font, and ask again. Text
 * with a known set of elements and attributes covers the lexer's word lists.
 */
#include "support/FormFixture.h"

#include <Qsci/qscilexerhtml.h>

#include <array>

namespace quillet::testing {
namespace {

using MarkupColours = FormTest;

// Fits the messages that take a style number as their first argument and answer with a number.
long style(const frmNotePad* window, unsigned int message, int styleNumber) {
    return Text1(window).SendScintilla(message, static_cast<unsigned long>(styleNumber));
}

// The window's markup is coloured: the HTML lexer styles it, and a tag is not in the text's colour.
bool coloured(const frmNotePad* window) {
    // Both parts are needed: the lexer could be set while its tag style still has the default
    // colour.
    return Text1(window).SendScintilla(QsciScintillaBase::SCI_GETLEXER) ==
               static_cast<long>(QsciScintillaBase::SCLEX_HTML) &&
           style(window, QsciScintillaBase::SCI_STYLEGETFORE, QsciLexerHTML::Tag) !=
               style(window, QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_DEFAULT);
}

std::string fontName(const frmNotePad* window, int styleNumber) {
    std::array<char, 256> name{};
    // Scintilla writes the name with its closing null into the buffer, so the array converts to a
    // string as it stands.
    Text1(window).SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT,
                                static_cast<unsigned long>(styleNumber), name.data());
    return name.data();
}

// Each style whose font differs from the default style's, by number.
std::vector<int> stylesOffTheEditorFont(const frmNotePad* window) {
    // The default style is the yardstick for size, weight, slant and name. The loop meets it too,
    // but it cannot differ from itself.
    const int base = QsciScintillaBase::STYLE_DEFAULT;
    std::vector<int> different;
    for (int s = 0; s <= QsciScintillaBase::STYLE_MAX; ++s)
        for (const unsigned int message :
             {QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, QsciScintillaBase::SCI_STYLEGETBOLD,
              QsciScintillaBase::SCI_STYLEGETITALIC})
            if (style(window, message, s) != style(window, message, base) ||
                fontName(window, s) != fontName(window, base)) {
                // One difference is enough; the break leaves the message loop, so a style is
                // listed once.
                different.push_back(s);
                break;
            }
    return different;
}

TEST_F(MarkupColours, FollowTheCaptionOfEachWindow) {
    // The end of the name decides: "index.htm.bak" contains ".htm" but stays plain, though all
    // four files hold the same markup.
    const struct {
        std::string file;
        bool coloured;
    } cases[] = {
        {"index.htm", true}, {"page.html", true}, {"notes.txt", false}, {"index.htm.bak", false}};
    start();
    EXPECT_FALSE(coloured(active())) << "Untitled";
    for (const auto& [file, expected] : cases) {
        writeFileBytes(home.file(file), "<P CLASS=\"x\">a &amp; b<!-- c --></P>");
        frame().LoadFileIntoDocument(home.file(file));
        EXPECT_EQ(coloured(active()), expected) << file;
    }
    // This window is given a caption rather than loaded from a file, and the capitals in its
    // extension make no difference.
    frame().openDocumentWindow("Untitled.HTML", "", "<HTML></HTML>");
    EXPECT_TRUE(coloured(active()));
}

TEST_F(MarkupColours, TheOptionsItemsTurnThemOffAndOnForEveryHtmlWindowAndTheStoreKeepsIt) {
    start();
    frame().openDocumentWindow("INDEX.HTM", "", "<B>x</B>");
    frmNotePad* first = active();
    frame().openDocumentWindow("NOTES.TXT", "", "<B>x</B>");
    frmNotePad* text = active();
    EXPECT_TRUE(item(first, "mnuOHtmlColours").isChecked());

    // Triggered in the plain text window, the item still acts on the HTML window, and the check
    // marks of the other window and the frame follow.
    item(text, "mnuOHtmlColours").trigger();
    EXPECT_FALSE(coloured(first));
    EXPECT_FALSE(item(first, "mnuOHtmlColours").isChecked());
    EXPECT_FALSE(frameItem("mnuOHtmlColours").isChecked());
    EXPECT_EQ(services.settings.get("Options", "HTMLColours"), "0");
    // A window opened while the colours are off starts without them.
    frame().openDocumentWindow("OTHER.HTML", "", "<B>x</B>");
    EXPECT_FALSE(coloured(active()));
    // Switching the colours leaves the text itself untouched.
    EXPECT_EQ(first->textControl().text(), "<B>x</B>");

    item(first, "mnuOHtmlColours").trigger();
    EXPECT_TRUE(coloured(first));
    // The active window is OTHER.HTML, which has not been coloured before; turning the item on
    // reaches it as well.
    EXPECT_TRUE(coloured(active()));
    // Turning the colours on does not override the caption: a .TXT window stays plain.
    EXPECT_FALSE(coloured(text));
    EXPECT_EQ(services.settings.get("Options", "HTMLColours"), "1");
}

TEST_F(MarkupColours, TheFramesItemWorksWithNoWindowOpenAndAStoredChoiceHoldsAtStart) {
    // Saved before start, so that the program finds the choice already in the store.
    services.settings.save("Options", "HTMLColours", "0");
    start();
    // With the only window closed, the frame's own item is the one left to trigger.
    closeWindow(active());
    EXPECT_FALSE(frameItem("mnuOHtmlColours").isChecked());
    frameItem("mnuOHtmlColours").trigger();
    EXPECT_EQ(services.settings.get("Options", "HTMLColours"), "1");
    frame().openDocumentWindow("INDEX.HTM", "", "<B>x</B>");
    EXPECT_TRUE(coloured(active()));
    EXPECT_TRUE(item(active(), "mnuOHtmlColours").isChecked());
}

TEST_F(MarkupColours, SaveAsTurnsThemOnAndOffWithTheNewCaption) {
    start();
    active()->textControl().setText("<P>x</P>");
    // The three Save As calls use these names in order, so the same window goes from plain to
    // coloured and back.
    services.dialog.saveAnswers = {home.file("notes.txt"), home.file("index.htm"),
                                   home.file("notes.txt")};
    item(active(), "mnuFSaveAs").trigger();
    EXPECT_FALSE(coloured(active()));
    item(active(), "mnuFSaveAs").trigger();
    EXPECT_TRUE(coloured(active()));
    item(active(), "mnuFSaveAs").trigger();
    EXPECT_FALSE(coloured(active()));
    // The saved file ends in a line break that the text in the control did not have.
    EXPECT_EQ(readFileBytes(home.file("index.htm")), "<P>x</P>\r\n");
}

TEST_F(MarkupColours, EveryStyleKeepsTheEditorFontThroughFontChangesAndKeepsItsColour) {
    start();
    frame().openDocumentWindow("INDEX.HTM", "", "<P ALIGN=\"left\">a &lt; b<!-- c --></P>");
    // Colours from the start to the end of the text; -1 stands for the end.
    Text1(active()).SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    EXPECT_EQ(stylesOffTheEditorFont(active()), std::vector<int>{});

    // The two fonts differ in name, size and both flags, so a style that kept an earlier font
    // shows up in the second round.
    const FontSpec fonts[] = {{"Liberation Serif", 14, false, true},
                              {"Liberation Mono", 10, true, false}};
    for (const FontSpec& font : fonts) {
        services.dialog.fontAnswers = {font};
        item(active(), "ArialMenu").trigger();
        EXPECT_EQ(stylesOffTheEditorFont(active()), std::vector<int>{}) << font.name;
        EXPECT_EQ(fontName(active(), QsciLexerHTML::Tag), font.name);
        EXPECT_EQ(style(active(), QsciScintillaBase::SCI_STYLEGETITALIC, QsciLexerHTML::Attribute),
                  font.italic ? 1 : 0);
        // Applying a font to every style must not reset the colours that the lexer gave them.
        EXPECT_TRUE(coloured(active())) << font.name;
    }
    item(active(), "SystemMenu").trigger();
    EXPECT_EQ(stylesOffTheEditorFont(active()), std::vector<int>{});
    EXPECT_TRUE(coloured(active()));
}

// Today's words colour as known tags and attributes, and the old ones stay known.
TEST_F(MarkupColours, TodaysElementsAndAttributesAreKnownWordsAndTheOldOnesStaySo) {
    start();
    const std::string page = "<main><section srcset=\"a\"><FONT BGCOLOR=\"red\"><bogus><p zork=1>";
    frame().openDocumentWindow("INDEX.HTM", "", page);
    ScintillaEditor& editor = Text1(active());
    // Scintilla styles text only as needed, so the whole page is coloured before any style is read
    // from it.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    // Takes the style at the word's first letter. Each word looked up occurs only once in the
    // page, so find cannot hit a different one.
    const auto styleOf = [&](const std::string& word) {
        return editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                                    static_cast<unsigned long>(page.find(word)));
    };
    for (const char* tag : {"main", "section", "FONT"})
        EXPECT_EQ(styleOf(tag), QsciLexerHTML::Tag) << tag;
    for (const char* attribute : {"srcset", "BGCOLOR"})
        EXPECT_EQ(styleOf(attribute), QsciLexerHTML::Attribute) << attribute;
    // The made-up words show that the lexer still tells known from unknown and does not simply
    // accept everything.
    EXPECT_EQ(styleOf("bogus"), QsciLexerHTML::UnknownTag);
    EXPECT_EQ(styleOf("zork"), QsciLexerHTML::UnknownAttribute);
}

} // namespace
} // namespace quillet::testing
