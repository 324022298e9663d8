/*
 * Builds the text of a starter HTML page by appending its lines in order to one string.
 */
#include "html/HtmlPage.h"

namespace quillet {

// The title, colours and image name go in exactly as given: "FFFFFF" as text colour gives
// TEXT="#FFFFFF", so colours come without their own "#".
std::string BuildHtmlPage(std::string_view title, std::string_view textColour,
                          std::string_view backgroundColour, std::string_view linkColour,
                          std::string_view backgroundImage) {
    constexpr std::string_view kLineEnd = "\r\n";
    std::string page;
    page.append("<HTML>").append(kLineEnd);
    page.append("<HEAD><TITLE>").append(title).append("</TITLE></HEAD>").append(kLineEnd);
    page.append("<BODY TEXT=\"#").append(textColour).append("\"");
    page.append(" BGCOLOR=\"#").append(backgroundColour).append("\"");
    page.append(" LINK=\"#").append(linkColour).append("\"");
    if (!backgroundImage.empty())
        page.append(" BACKGROUND=\"").append(backgroundImage).append("\"");
    page.append(">").append(kLineEnd);
    // The second line end leaves an empty line after <PRE>, which counts among the page's ten.
    page.append("<PRE>").append(kLineEnd).append(kLineEnd);
    page.append("Your text goes here").append(kLineEnd);
    page.append("Your text goes here").append(kLineEnd).append(kLineEnd);
    page.append("</PRE>").append(kLineEnd).append("</HTML>");
    return page;
}

} // namespace quillet
