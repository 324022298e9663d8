#pragma once

#include <array>
#include <string_view>

namespace quillet {

class TextControl;

enum class TagSubmenu { DocumentStructure, BlockStyles, FontStyles, Heading };

// A submenu of the HtmlEdit menu that holds tag pairs.
struct TagSubmenuItem {
    TagSubmenu submenu;
    std::string_view control;
    std::string_view caption;
};

inline constexpr std::array<TagSubmenuItem, 4> kTagSubmenus{{
    {TagSubmenu::DocumentStructure, "HTMLDS", "Document Structure"},
    {TagSubmenu::BlockStyles, "HTMLBS", "Block Styles"},
    {TagSubmenu::FontStyles, "mnuFS", "Font Styles"},
    {TagSubmenu::Heading, "HTMLH", "Heading"},
}};

// One menu item that inserts an empty pair of tags; back is the length of the closing tag, by
// which the caret steps back so that typing goes between the tags.
struct TagPair {
    TagSubmenu submenu;
    std::string_view caption;
    std::string_view control;
    std::string_view pair;
    long back;
};

// Every tag-pair item of the HtmlEdit menu, in menu order.
inline constexpr std::array<TagPair, 29> kTagPairs{{
    {TagSubmenu::DocumentStructure, "Banner", "BannerMenu", "<BANNER></BANNER>", 9},
    {TagSubmenu::DocumentStructure, "Body", "BodyMenu", "<BODY></BODY>", 7},
    {TagSubmenu::DocumentStructure, "Head", "HTMLHead", "<HEAD></HEAD>", 7},
    {TagSubmenu::DocumentStructure, "HTML", "HTMLHtml", "<HTML></HTML>", 7},
    {TagSubmenu::DocumentStructure, "Title", "HTMLTitle", "<TITLE></TITLE>", 8},
    {TagSubmenu::BlockStyles, "Address", "HTMLAddress", "<ADDRESS></ADDRESS>", 10},
    {TagSubmenu::BlockStyles, "Block Quote", "HTMLBQ", "<BLOCKQUOTE></BLOCKQUOTE>", 13},
    {TagSubmenu::BlockStyles, "Byline", "HTMLByline", "<BYLINE></BYLINE>", 9},
    {TagSubmenu::BlockStyles, "Center", "HTMLCenter", "<CENTER></CENTER>", 9},
    {TagSubmenu::BlockStyles, "Literal", "HTMLLiteral", "<LIT></LIT>", 6},
    {TagSubmenu::BlockStyles, "Paragraph", "HTMLParagraph", "<P></P>", 4},
    {TagSubmenu::BlockStyles, "Preformatted", "HTMLPre", "<PRE></PRE>", 6},
    {TagSubmenu::FontStyles, "Blink", "HTMLBlink", "<BLINK></BLINK>", 8},
    {TagSubmenu::FontStyles, "Bold", "HTMLBold", "<B></B>", 4},
    {TagSubmenu::FontStyles, "Emphasis", "HTMLEmphasis", "<EM></EM>", 5},
    {TagSubmenu::FontStyles, "Italic", "HTMLItalic", "<I></I>", 4},
    {TagSubmenu::FontStyles, "Keyboard", "HTMLKeyboard", "<KBD></KBD>", 6},
    {TagSubmenu::FontStyles, "Strikethrough", "HTMLStrike", "<S></S>", 4},
    {TagSubmenu::FontStyles, "Strong", "HTMLStrong", "<STRONG></STRONG>", 9},
    {TagSubmenu::FontStyles, "Subscript", "HTMLSubscript", "<SUB></SUB>", 6},
    {TagSubmenu::FontStyles, "Super Subscript", "HTMLSs", "<SUP></SUP>", 6},
    {TagSubmenu::FontStyles, "Typewriter (Fixed Width)", "HTMLTt", "<TT></TT>", 5},
    {TagSubmenu::FontStyles, "Underlined", "HTMLUnderlined", "<U></U>", 4},
    {TagSubmenu::Heading, "Heading 1", "HTMLHeading1", "<H1></H1>", 5},
    {TagSubmenu::Heading, "Heading 2", "HTMLHeading2", "<H2></H2>", 5},
    {TagSubmenu::Heading, "Heading 3", "HTMLHeading3", "<H3></H3>", 5},
    {TagSubmenu::Heading, "Heading 4", "HTMLHeading4", "<H4></H4>", 5},
    {TagSubmenu::Heading, "Heading 5", "HTMLHeading5", "<H5></H5>", 5},
    {TagSubmenu::Heading, "Heading 6", "HTMLHeading6", "<H6></H6>", 5},
}};

// Replaces the selection (or inserts at the caret) with the pair and puts the caret back by
// `back` bytes, between the two tags.
void InsertTagPair(TextControl& control, std::string_view pair, long back);

} // namespace quillet
