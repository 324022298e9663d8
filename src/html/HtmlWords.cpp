/*
 * Answers questions about HTML's vocabulary: which elements there are, whether one is void, which
 * attributes it takes and which values suit an attribute. The tables are written as
 * space-separated words, split and built on first use, then kept unchanged. Element lookups lower
 * the asked name and search the sorted element table; attribute lists merge an element's own with
 * the global ones; value lookups try the element's own row before the general one. The two word
 * strings are gathered from the same element and global tables, so an element or attribute added
 * there shows up in them too.
 */
#include "html/HtmlWords.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace quillet {

namespace {

// Splits at white space of any length, so the tables below may be spaced freely and no empty word
// comes out; an empty string gives an empty list.
std::vector<std::string> words(std::string_view spaced) {
    std::vector<std::string> list;
    std::istringstream in{std::string(spaced)};
    for (std::string word; in >> word;)
        list.push_back(word);
    return list;
}

// Gathers the rows of the element table in whatever order they are written; buildElements sorts
// them at the end.
struct ElementTable {
    std::vector<HtmlElement> elements;

    // Adds one row for each name, all with the same attributes: "td th" makes two elements, each
    // with its own copy of the list. The attributes keep the order they are written in, as
    // attributesOf sorts them later.
    void element(const char* names, const char* attributes = "") {
        for (const std::string& name : words(names))
            elements.push_back({name, false, words(attributes)});
    }
    // As element(), but the rows are marked void, which is what isVoidElement reports.
    void voidElement(const char* names, const char* attributes = "") {
        for (const std::string& name : words(names))
            elements.push_back({name, true, words(attributes)});
    }
};

// Today's elements first, then those HTML has dropped but pages keep using; the attributes of old
// pages (ALIGN, BGCOLOR, BORDER) stay with the elements that had them.
std::vector<HtmlElement> buildElements() {
    ElementTable t;
    // Rows name just what an element takes beside the global attributes; attributesOf adds those.
    // Names are written in small letters, because lookups lower the asked name but not the
    // table's.
    t.element("a", "href target download ping rel hreflang type referrerpolicy name charset");
    t.element("abbr address article aside b bdi bdo cite code dfn em figcaption figure footer "
              "header hgroup i kbd main mark nav noscript rp rt ruby s samp search section small "
              "span strong sub summary sup u var");
    t.voidElement("area", "alt coords shape href target download ping rel referrerpolicy nohref");
    t.element("audio", "src crossorigin preload autoplay loop muted controls");
    t.voidElement("base", "href target");
    t.element("blockquote q", "cite");
    t.element("body", "background bgcolor text link vlink alink onload onunload");
    t.voidElement("br", "clear");
    t.element("button", "disabled form formaction formenctype formmethod formnovalidate "
                        "formtarget name popovertarget popovertargetaction type value");
    t.element("canvas", "width height");
    t.element("caption", "align");
    t.voidElement("col", "span width align valign");
    t.element("colgroup", "span width align valign");
    t.element("data", "value");
    t.element("datalist dl dt html head legend optgroup picture template");
    t.element("dd", "nowrap");
    t.element("del ins", "cite datetime");
    t.element("details", "open name");
    t.element("dialog", "open");
    t.element("div h1 h2 h3 h4 h5 h6 p", "align");
    t.voidElement("embed", "src type width height");
    t.element("fieldset", "disabled form name");
    t.element("form", "accept-charset action autocomplete enctype method name novalidate target "
                      "rel");
    t.voidElement("hr", "align noshade size width");
    t.element("iframe", "src srcdoc name sandbox allow allowfullscreen width height "
                        "referrerpolicy loading frameborder scrolling marginwidth marginheight");
    t.voidElement("img", "alt src srcset sizes crossorigin usemap ismap width height "
                         "referrerpolicy decoding loading fetchpriority align border hspace "
                         "vspace lowsrc");
    t.voidElement("input", "accept alt autocomplete checked dirname disabled form formaction "
                           "formenctype formmethod formnovalidate formtarget height list max "
                           "maxlength min minlength multiple name pattern placeholder "
                           "popovertarget readonly required size src step type value width");
    t.element("label", "for form");
    t.element("li", "value type");
    t.voidElement("link", "href crossorigin rel media integrity hreflang type referrerpolicy "
                          "sizes imagesrcset imagesizes as blocking color disabled fetchpriority");
    t.element("map", "name");
    t.element("menu", "compact");
    t.voidElement("meta", "name http-equiv content charset media");
    t.element("meter", "value min max low high optimum");
    t.element("object", "data type name form width height usemap");
    t.element("ol", "reversed start type compact");
    t.element("option", "disabled label selected value");
    t.element("output", "for form name");
    t.voidElement("param", "name value");
    t.element("pre", "width");
    t.element("progress", "value max");
    t.element("script", "src type nomodule async defer crossorigin integrity referrerpolicy "
                        "blocking fetchpriority language charset");
    t.element("select", "autocomplete disabled form multiple name required size");
    t.element("slot", "name");
    t.voidElement("source", "type media src srcset sizes width height");
    t.element("style", "media blocking type");
    t.element("table", "align bgcolor border cellpadding cellspacing frame rules summary width");
    t.element("tbody tfoot thead tr", "align bgcolor valign");
    t.element("td th", "colspan rowspan headers abbr scope align bgcolor valign width height "
                       "nowrap");
    t.element("textarea", "autocomplete cols dirname disabled form maxlength minlength name "
                          "placeholder readonly required rows wrap");
    t.element("time", "datetime");
    t.element("title");
    t.voidElement("track", "default kind label src srclang");
    t.element("ul", "type compact");
    t.element("video", "src crossorigin poster preload autoplay playsinline loop muted controls "
                       "width height");
    t.voidElement("wbr");

    t.element("acronym big blink center dir listing nobr noembed noframes plaintext strike tt "
              "xmp");
    t.element("applet", "code codebase archive alt name width height align hspace vspace");
    t.voidElement("basefont", "color face size");
    t.element("font", "color face size");
    t.voidElement("frame", "src name frameborder scrolling noresize marginwidth marginheight");
    t.element("frameset", "rows cols onload onunload");
    t.voidElement("isindex", "prompt action");
    t.element("marquee", "behavior bgcolor direction height hspace loop scrollamount "
                         "scrolldelay truespeed vspace width");
    // The rows above are grouped by kind, not by name, and findHtmlElement's binary search needs
    // them sorted. Each name should stand in one row: with two, a lookup would see just the first,
    // and this sort does not keep equal names in their written order.
    std::sort(t.elements.begin(), t.elements.end(),
              [](const HtmlElement& a, const HtmlElement& b) { return a.name < b.name; });
    // A member of a local object is not moved by a plain return, so without std::move the whole
    // table would be copied.
    return std::move(t.elements);
}

// The general attributes and the event handlers are written as two runs, each in alphabetical
// order.
std::vector<std::string> buildGlobalAttributes() {
    std::vector<std::string> list =
        words("accesskey autocapitalize autofocus class contenteditable dir draggable enterkeyhint "
              "hidden id inert inputmode is itemid itemprop itemref itemscope itemtype lang nonce "
              "popover role spellcheck style tabindex title translate "
              "onblur onchange onclick oncontextmenu ondblclick onerror onfocus oninput onkeydown "
              "onkeypress onkeyup onmousedown onmousemove onmouseout onmouseover onmouseup onreset "
              "onscroll onselect onsubmit");
    // Merges the two runs, since "translate" is written before "onblur" but must come after it in
    // the sorted list.
    std::sort(list.begin(), list.end());
    return list;
}

// The attributes whose values are a short list, for every element or for one.
struct ValueTable {
    // The key is the element's name and the attribute's, both in small letters; an empty element
    // name marks the row for any element.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> values;

    void add(const char* element, const char* attribute, const char* list) {
        // Assigning means that a second row for the same pair replaces the first instead of adding
        // to it.
        values[{element, attribute}] = words(list);
    }
};

// An attribute gets a row of its own for an element where the general list would not suit it, as
// "type" does for input, button and the lists. Such a row must be complete, because
// attributeValues does not add the general values to it.
ValueTable buildValues() {
    ValueTable t;
    t.add("", "dir", "ltr rtl auto");
    t.add("", "target", "_blank _self _parent _top");
    t.add("", "method", "get post dialog");
    t.add("", "rel",
          "alternate author bookmark canonical dns-prefetch external help icon "
          "license manifest modulepreload next nofollow noopener noreferrer "
          "opener pingback preconnect prefetch preload prev search stylesheet "
          "tag");
    t.add("input", "type",
          "button checkbox color date datetime-local email file hidden "
          "image month number password radio range reset search submit "
          "tel text time url week");
    t.add("button", "type", "button reset submit");
    // The letter case counts here: "A" and "a" number a list differently, so values are handed out
    // as written and never lowered.
    t.add("ol", "type", "1 A a I i");
    t.add("ul", "type", "circle disc square");
    // An li can stand in an ol or a ul, so its row joins the values of both.
    t.add("li", "type", "1 A a I i circle disc square");
    t.add("script", "type", "importmap module text/javascript");
    t.add("style", "type", "text/css");
    t.add("link", "type", "image/png image/svg+xml image/x-icon text/css");
    // Reached for elements without a "type" row above, such as object or a.
    t.add("", "type", "text/css text/html text/javascript");
    return t;
}

// The local static is built at the first call, once even if several threads arrive together, and
// the reference stays good until the program ends.
const std::map<std::pair<std::string, std::string>, std::vector<std::string>>& valueTable() {
    static const ValueTable table = buildValues();
    return table.values;
}

// The set has already sorted the words and dropped repeats; a space goes before each word but the
// first, so none is left at either end.
std::string joined(const std::set<std::string>& list) {
    std::string text;
    for (const std::string& word : list)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace

// Built once and never changed afterwards, so the pointers findHtmlElement gives into this vector
// stay good while the program runs.
const std::vector<HtmlElement>& htmlElements() {
    static const std::vector<HtmlElement> elements = buildElements();
    return elements;
}

// The search finds the first name not less than the asked one, which need not be equal: "foo"
// lands on "footer". The last comparison turns such a near hit into null, after the check for the
// end that a name past the last element needs.
const HtmlElement* findHtmlElement(std::string_view name) {
    const std::string lower = lowerCaseAscii(name);
    const auto& elements = htmlElements();
    const auto found = std::lower_bound(
        elements.begin(), elements.end(), lower,
        [](const HtmlElement& element, const std::string& key) { return element.name < key; });
    return found != elements.end() && found->name == lower ? &*found : nullptr;
}

// A name HTML does not know counts as not void.
bool isVoidElement(std::string_view name) {
    const HtmlElement* element = findHtmlElement(name);
    return element && element->isVoid;
}

const std::vector<std::string>& globalAttributes() {
    static const std::vector<std::string> attributes = buildGlobalAttributes();
    return attributes;
}

// Putting both lists through a set sorts them together and drops an attribute that stands in both.
// An unknown element adds nothing, which leaves the global ones.
std::vector<std::string> attributesOf(std::string_view element) {
    std::set<std::string> all(globalAttributes().begin(), globalAttributes().end());
    if (const HtmlElement* known = findHtmlElement(element))
        all.insert(known->attributes.begin(), known->attributes.end());
    return {all.begin(), all.end()};
}

std::vector<std::string> attributeValues(std::string_view element, std::string_view attribute) {
    const auto& table = valueTable();
    const std::string name = lowerCaseAscii(attribute);
    if (const auto own = table.find({lowerCaseAscii(element), name}); own != table.end())
        return own->second;
    // The general row is a fallback, tried after the element's own so that it cannot hide it.
    if (const auto any = table.find({"", name}); any != table.end())
        return any->second;
    return {};
}

std::string elementWords() {
    std::set<std::string> names;
    for (const HtmlElement& element : htmlElements())
        names.insert(element.name);
    return joined(names);
}

// Many elements share attributes such as "width"; the set lets each into the text once.
std::string attributeWords() {
    std::set<std::string> names(globalAttributes().begin(), globalAttributes().end());
    for (const HtmlElement& element : htmlElements())
        names.insert(element.attributes.begin(), element.attributes.end());
    return joined(names);
}

} // namespace quillet
