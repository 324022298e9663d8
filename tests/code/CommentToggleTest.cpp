/*
 * Checks the toggling of comments in markup, CSS and script text. toggleComment returns a single
 * replacement and a new selection without touching the text, so apply() carries the edit out and
 * hands both back. Feeding that result in again is how the tests show that a second toggle undoes
 * the first.
 */
#include "code/CommentToggle.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

struct Toggled {
    std::string text;
    size_t selectionStart;
    size_t selectionEnd;
};

// The edit's start and length refer to the old text, while the returned selection already refers
// to the new one.
Toggled apply(const std::string& lines, size_t start, size_t end, CommentSyntax syntax) {
    const CommentEdit edit = toggleComment(lines, start, end, syntax);
    std::string text = lines;
    text.replace(edit.start, edit.length, edit.replacement);
    return {text, edit.selectionStart, edit.selectionEnd};
}

TEST(CommentToggle, CommentsByTheLanguageAndTogglingTwiceGivesBackTheBytes) {
    // The offsets count bytes. In "markup lines" the end, 12, is 8 bytes of text, CR LF and two
    // spaces, so it lies in the second line's indentation, yet that whole line is commented.
    const struct {
        const char* name;
        std::string lines;
        size_t start;
        size_t end;
        CommentSyntax syntax;
        std::string commented;
    } cases[] = {
        {"caret on a markup line", "  <p>Hi</p>", 4, 4, CommentSyntax::Markup,
         "  <!-- <p>Hi</p> -->"},
        {"markup lines", "<p>a</p>\r\n  <p>b</p>  ", 0, 12, CommentSyntax::Markup,
         "<!-- <p>a</p>\r\n  <p>b</p> -->  "},
        {"selection inside a markup line", "<p>one two</p>", 7, 10, CommentSyntax::Markup,
         "<p>one <!-- two --></p>"},
        {"caret on a CSS line", "\ta { color: red }", 3, 3, CommentSyntax::Css,
         "\t/* a { color: red } */"},
        {"selection inside a CSS line", "a { color: red; top: 0 }", 4, 15, CommentSyntax::Css,
         "a { /* color: red; */ top: 0 }"},
        {"caret on a script line", "    let a = 1;", 6, 6, CommentSyntax::Script,
         "    // let a = 1;"},
        {"script lines at the least indentation, blank lines left", "  if (a) {\n\n    b();\n  }",
         0, 20, CommentSyntax::Script, "  // if (a) {\n\n  //   b();\n  // }"},
        {"script lines ending in CR LF", "a();\r\nb();", 0, 8, CommentSyntax::Script,
         "// a();\r\n// b();"},
        {"selection inside a script line", "f(a, b);", 2, 3, CommentSyntax::Script,
         "f(/* a */, b);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Toggled once = apply(c.lines, c.start, c.end, c.syntax);
        EXPECT_EQ(once.text, c.commented);
        // Starts from the selection the first toggle returned, so a wrong selection shows up here
        // as text that is not restored.
        const Toggled twice = apply(once.text, once.selectionStart, once.selectionEnd, c.syntax);
        EXPECT_EQ(twice.text, c.lines);
    }
}

TEST(CommentToggle, UncommentsWhatWasCommentedByHand) {
    // Markers are recognised without a space after them and at different indentations.
    EXPECT_EQ(apply("//a();\n  //b();", 0, 10, CommentSyntax::Script).text, "a();\n  b();");
    EXPECT_EQ(apply("<!--x-->", 2, 2, CommentSyntax::Markup).text, "x");
    EXPECT_EQ(apply("/* a */", 0, 0, CommentSyntax::Css).text, "a");
    // Lines not all commented are commented once more, so a second toggle gives them back.
    EXPECT_EQ(apply("// a\nb", 0, 6, CommentSyntax::Script).text, "// // a\n// b");
}

TEST(CommentToggle, TheCaretStaysByItsCharacter) {
    const Toggled commented = apply("  x = 1;", 4, 4, CommentSyntax::Script);
    EXPECT_EQ(commented.text, "  // x = 1;");
    // The three characters "// " go in at offset 2, before the caret, so it moves from 4 to 7 and
    // still stands at the equals sign.
    EXPECT_EQ(commented.selectionStart, 7u);
    EXPECT_EQ(commented.selectionEnd, 7u);
    const Toggled back = apply(commented.text, 7, 7, CommentSyntax::Script);
    EXPECT_EQ(back.selectionStart, 4u);
}

TEST(CommentToggle, BlankLinesGetNothing) {
    // An edit that replaces nothing with nothing leaves the text as it is, so callers need no
    // special case for blank lines.
    const CommentEdit edit = toggleComment("  \r\n\t", 1, 1, CommentSyntax::Markup);
    EXPECT_EQ(edit.length, 0u);
    EXPECT_TRUE(edit.replacement.empty());
    EXPECT_EQ(apply("   ", 1, 1, CommentSyntax::Script).text, "   ");
}

} // namespace
} // namespace quillet
