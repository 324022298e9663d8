#pragma once

#include <string>

namespace quillet::testing {

// The page that New HTML Document creates from its initial fields, byte for byte.
inline const std::string kInitialHtmlPage =
    "<HTML>\r\n"
    "<HEAD><TITLE></TITLE></HEAD>\r\n"
    "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\">\r\n"
    "<PRE>\r\n"
    "\r\n"
    "Your text goes here\r\n"
    "Your text goes here\r\n"
    "\r\n"
    "</PRE>\r\n"
    "</HTML>";

} // namespace quillet::testing
