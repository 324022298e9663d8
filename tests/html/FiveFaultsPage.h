#pragma once

#include <string>
#include <vector>

namespace quillet::testing {

// An HTML 4.01 page with five faults, each after tabs or accented letters on its line, and the
// old markup (CENTER, FONT, BGCOLOR) that its doctype allows. In UTF-8, with CR LF line ends.
inline const std::string kFiveFaultsPage =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD><TITLE>Five faults</TITLE></HEAD>\r\n"
    "<BODY BGCOLOR=\"#FFFFFF\">\r\n"
    "<CENTER><FONT COLOR=\"red\">Caf\xC3\xA9 menu</FONT></CENTER>\r\n"
    "<TABLE SUMMARY=\"prices\">\r\n"
    "<TR><TD>Tea<TD><B>1 \xE2\x82\xAC</TD></TR>\r\n"
    "</TABLE>\r\n"
    "<P>\t<B>Cr\xC3\xA8me <I>br\xC3\xBBl\xC3\xA9"
    "e</B></I></P>\r\n"
    "<P><A HREF=\"next.html>Next</A> or <A HREF=\"back.html\">back</A></P>\r\n"
    "<P>Fish&nbsp and chips</P>\r\n"
    "<P>\xC3\x89t\xC3\xA9\t<IMG SRC=\"sun.png\"></P>\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";

// One fault: the kind of message tidy gives for it, its place (the column in characters, a tab
// as one) and the text that starts there.
struct ExpectedFault {
    std::string key;
    long line;
    long column;
    std::string startsWith;
    std::string level = "Warning";
};

inline const std::vector<ExpectedFault> kFiveFaults = {
    {"MISSING_ENDTAG_BEFORE", 7, 16, "<B>"},           // an unclosed <B> in a <TD>
    {"NON_MATCHING_ENDTAG", 9, 14, "<I>"},             // </B> closing the wrong element
    {"MISSING_QUOTEMARK", 10, 4, "<A HREF="},          // an attribute value without its quote
    {"MISSING_SEMICOLON", 11, 8, "&nbsp"},             // an entity without its ";"
    {"IMG_MISSING_ALT", 12, 8, "<IMG SRC=", "Access"}, // an IMG without ALT
};

} // namespace quillet::testing
