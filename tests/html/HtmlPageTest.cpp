/*
 * Checks that the page builder puts its values in as typed: quotes in the title stay, and a "#"
 * goes before each colour even if it has one or is empty.
 */
#include "html/HtmlPage.h"

#include "support/ExpectedHtml.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(BuildHtmlPage, TheInitialValuesGiveTheTenLineSkeleton) {
    EXPECT_EQ(BuildHtmlPage("", "000000", "FFFFFF", "0000FF", ""), testing::kInitialHtmlPage);
}

TEST(BuildHtmlPage, ABackgroundImageFollowsTheLinkColourOnTheBodyLine) {
    const std::string page = BuildHtmlPage("My \"Page\"", "#FF0000", "", "0000FF", "back.gif");
    EXPECT_EQ(
        page.substr(0, page.find("<PRE>")),
        "<HTML>\r\n"
        "<HEAD><TITLE>My \"Page\"</TITLE></HEAD>\r\n"
        "<BODY TEXT=\"##FF0000\" BGCOLOR=\"#\" LINK=\"#0000FF\" BACKGROUND=\"back.gif\">\r\n");
    // The page ends without a line break.
    EXPECT_TRUE(page.ends_with("</PRE>\r\n</HTML>"));
}

} // namespace
} // namespace quillet
