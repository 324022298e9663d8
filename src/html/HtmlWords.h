#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// An element of HTML as pages are written today, together with the older ones that pages still
// use (FONT, CENTER), and the attributes it takes beside the global ones.
struct HtmlElement {
    std::string name;
    // Has no content and no closing tag.
    bool isVoid = false;
    std::vector<std::string> attributes;
};

// Every element, in small letters, sorted by name.
const std::vector<HtmlElement>& htmlElements();
// The element of that name in any letter case; null when HTML has none.
const HtmlElement* findHtmlElement(std::string_view name);
bool isVoidElement(std::string_view name);
// The attributes every element takes, sorted.
const std::vector<std::string>& globalAttributes();
// The attributes the element takes, its own and the global ones, sorted, without repeats; the
// global ones alone for an element HTML does not know.
std::vector<std::string> attributesOf(std::string_view element);
// The values an attribute of the element takes, for the attributes whose values are a short
// list; empty for the others.
std::vector<std::string> attributeValues(std::string_view element, std::string_view attribute);

// The element names and attribute names, space-separated in small letters, as a lexer's word
// lists take them.
std::string elementWords();
std::string attributeWords();

} // namespace quillet
