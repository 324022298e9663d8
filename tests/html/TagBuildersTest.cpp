/*
 * Checks the exact text of the FONT, IMG and A tags that the builders make from typed values.
 * Values go in unchanged, quotes and angle brackets included, and the choices for bold, italic and
 * alignment decide what is wrapped around or added to the tag.
 */
#include "html/TagBuilders.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// A plus sign makes the size relative in HTML, so it must be written out for positive values. Zero
// gets no sign.
TEST(FontSizeText, PlusForPositiveValuesOnly) {
    EXPECT_EQ(FontSizeText(-7), "-7");
    EXPECT_EQ(FontSizeText(-1), "-1");
    EXPECT_EQ(FontSizeText(0), "0");
    EXPECT_EQ(FontSizeText(1), "+1");
    EXPECT_EQ(FontSizeText(7), "+7");
}

// The size is a string, so "3" stays an absolute size and "+1" a relative one. A "#" is put before
// the colour in any case, so "#00FF33" comes out with two.
TEST(BuildFontTag, ItalicOutsideBoldOutsideTheFontElement) {
    struct Case {
        std::string size, colour, content;
        bool bold, italic;
        std::string expected;
    };
    const Case cases[] = {
        {"+1", "000000", "", false, false, R"(<FONT SIZE="+1" COLOR="#000000"></FONT>)"},
        {"+1", "000000", "x", true, false, R"(<B><FONT SIZE="+1" COLOR="#000000">x</FONT></B>)"},
        {"-2", "FF0000", "two\r\nlines", true, true,
         "<I><B><FONT SIZE=\"-2\" COLOR=\"#FF0000\">two\r\nlines</FONT></B></I>"},
        {"+1", "000000", "x", false, true, R"(<I><FONT SIZE="+1" COLOR="#000000">x</FONT></I>)"},
        {"3", "000000", "", false, false, R"(<FONT SIZE="3" COLOR="#000000"></FONT>)"},
        {"+1", "#00FF33", "", false, false, R"(<FONT SIZE="+1" COLOR="##00FF33"></FONT>)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildFontTag(c.size, c.colour, c.content, c.bold, c.italic), c.expected);
}

TEST(BuildImageTag, AlignmentAndNameAsTyped) {
    EXPECT_EQ(BuildImageTag("", ImageAlign::None), R"(<IMG SRC="">)");
    EXPECT_EQ(BuildImageTag("a.gif", ImageAlign::None), R"(<IMG SRC="a.gif">)");
    EXPECT_EQ(BuildImageTag("a.gif", ImageAlign::Left), R"(<IMG SRC="a.gif" ALIGN="LEFT">)");
    EXPECT_EQ(BuildImageTag("a.gif", ImageAlign::Right), R"(<IMG SRC="a.gif" ALIGN="RIGHT">)");
    // Left and right become an ALIGN attribute, but centring wraps the image in a CENTER element.
    EXPECT_EQ(BuildImageTag("a.gif", ImageAlign::Center), R"(<CENTER><IMG SRC="a.gif"></CENTER>)");
    EXPECT_EQ(BuildImageTag(R"(my "best" pic.gif)", ImageAlign::None),
              R"(<IMG SRC="my "best" pic.gif">)");
}

// Empty values still give a complete tag, with an empty HREF or no text between the tags.
TEST(BuildLinkTag, LocationAndTitleAsTyped) {
    EXPECT_EQ(BuildLinkTag("", ""), R"(<A HREF=""></A>)");
    EXPECT_EQ(BuildLinkTag("page.htm", ""), R"(<A HREF="page.htm"></A>)");
    EXPECT_EQ(BuildLinkTag("", "Home"), R"(<A HREF="">Home</A>)");
    EXPECT_EQ(BuildLinkTag(R"(<a "b">)", "<i>x</i>"), R"(<A HREF="<a "b">"><i>x</i></A>)");
}

} // namespace
} // namespace quillet
