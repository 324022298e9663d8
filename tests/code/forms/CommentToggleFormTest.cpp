/*
 * Drives real editor windows to check the comment toggle and the colouring that depends on a
 * file's kind. Each case writes a file into the test's home folder, loads it through the frame and
 * works on the window that becomes active. Menu items are triggered by name, and the results are
 * read back from the text control or from Scintilla. A test has to call start before it opens a
 * file.
 */
#include "code/CssStyle.h"
#include "support/FormFixture.h"

#include <Qsci/qsciscintillabase.h>

namespace quillet::testing {
namespace {

class CommentToggleTest : public FormTest {
protected:
    // Returns the active window, so settle has to run first for the newly loaded file to be the
    // active one.
    frmNotePad* openFile(const std::string& name, const std::string& bytes) {
        writeFileBytes(home.file(name), bytes);
        frame().LoadFileIntoDocument(home.file(name));
        settle();
        return active();
    }
};

// Where the caret or the selection is decides the comment, inside a page too; toggling again
// gives back the bytes, and each toggle is one undo step.
TEST_F(CommentToggleTest, CommentsAsTheLanguageAtTheCaretWritesThemAndTogglesBack) {
    start();
    const std::string page = "<p>Hi</p>\r\n"
                             "<style>\r\n"
                             "  a { color: red }\r\n"
                             "</style>\r\n"
                             "<script>\r\n"
                             "  go(1);\r\n"
                             "</script>\r\n"
                             "<div style=\"margin: 0\"></div>\r\n";
    // The caret or selection starts at the first occurrence of at, and selected is its length, 0
    // for a caret alone. With a caret, the line is commented after its indent. A selection within
    // one line is wrapped by itself, like margin. One that spans lines takes them whole: it starts
    // at Hi, yet the comment opens before <p>. In app.js, 17 characters reach from "if" to the
    // closing brace, and each of the three lines gets its own //.
    const struct {
        const char* file;
        std::string bytes;
        const char* at;
        long selected;
        std::string commented;
    } cases[] = {
        {"page.html", page, "Hi", 0, "<!-- <p>Hi</p> -->"},
        {"page.html", page, "color", 0, "  /* a { color: red } */"},
        {"page.html", page, "go", 0, "  // go(1);"},
        {"page.html", page, "margin", 6, "<div style=\"/* margin */: 0\"></div>"},
        {"page.html", page, "Hi</p>\r\n<style>", 14, "<!-- <p>Hi</p>\r\n<style> -->"},
        {"style.css", "b {\r\n  top: 0;\r\n}\r\n", "top", 0, "  /* top: 0; */"},
        {"app.js", "if (a) {\n  b();\n}\n", "if", 17, "// if (a) {\n//   b();\n// }"},
        {"app.js", "f(a, b);\n", "a,", 1, "f(/* a */, b);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + c.at);
        frmNotePad* window = openFile(c.file, c.bytes);
        TextControl& text = window->textControl();
        text.setSelStart(static_cast<long>(c.bytes.find(c.at)));
        text.setSelLength(c.selected);
        item(window, "mnuECommentToggle").trigger();
        EXPECT_NE(text.text().find(c.commented), std::string::npos) << text.text();
        item(window, "mnuECommentToggle").trigger();
        // Compares the whole text, so the \r\n line ends and the indents must come back as well.
        EXPECT_EQ(text.text(), c.bytes);
        // The first undo takes back the uncommenting, so the comment is there again, and the
        // second takes back the commenting. Were either toggle made of several steps, two undos
        // would not reach the original bytes.
        item(window, "mnuEUndo").trigger();
        EXPECT_NE(text.text().find(c.commented), std::string::npos);
        item(window, "mnuEUndo").trigger();
        EXPECT_EQ(text.text(), c.bytes);
        window->setChanged(false);
        // Five rows write and load page.html, so each row closes its window before the next one
        // opens that path again.
        window->closeWindow();
        settle();
    }
}

TEST_F(CommentToggleTest, IsOffWhereTheTextHasNoComments) {
    start();
    const struct {
        const char* file;
        bool enabled;
    } cases[] = {
        {"notes.txt", false}, {"data.json", false}, {"page.htm", true},
        {"a.css", true},      {"b.mjs", true},      {"c.svg", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        frmNotePad* window = openFile(c.file, "x\r\n");
        // Brings the menu item's enabled state up to date with this window before it is read.
        window->refreshCommands();
        EXPECT_EQ(item(window, "mnuECommentToggle").isEnabled(), c.enabled);
    }
}

// A window's lexer follows its file's name, and Options > HTML Colours switches every kind.
TEST_F(CommentToggleTest, AWindowsColoursFollowItsFilesKindAndTheColourSwitch) {
    // Every file gets the same CSS text, so only the name can account for the lexer. A style sheet
    // has SCLEX_CONTAINER, with which Scintilla leaves the styling to the application.
    start();
    const struct {
        const char* file;
        long lexer;
    } cases[] = {
        {"page.html", QsciScintillaBase::SCLEX_HTML},
        {"style.css", QsciScintillaBase::SCLEX_CONTAINER},
        {"app.js", QsciScintillaBase::SCLEX_CPP},
        {"data.json", QsciScintillaBase::SCLEX_JSON},
        {"feed.xml", QsciScintillaBase::SCLEX_XML},
        {"README.md", QsciScintillaBase::SCLEX_MARKDOWN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        frmNotePad* window = openFile(c.file, "a { top: 0 }\r\n");
        EXPECT_EQ(Text1(window).SendScintilla(QsciScintillaBase::SCI_GETLEXER), c.lexer);
    }
    frmNotePad* sheet = openFile("more.css", "a { top: 0 }\r\n");
    // Byte 4 is the t of top. Switching the colours off must bring it to style 0 in the window
    // already open, and switching them on must style it again.
    EXPECT_EQ(sheet->styleAt(4), static_cast<int>(CssStyle::Property));
    item(sheet, "mnuOHtmlColours").trigger();
    EXPECT_EQ(sheet->styleAt(4), 0);
    item(sheet, "mnuOHtmlColours").trigger();
    EXPECT_EQ(sheet->styleAt(4), static_cast<int>(CssStyle::Property));
}

} // namespace
} // namespace quillet::testing
