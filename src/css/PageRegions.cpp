/*
 * Walks HTML once from "<" to "<", without building a tree, and reports attributes and stretches
 * of CSS through callbacks as it meets them. Comments, declarations and the text of script and
 * style elements are jumped over, so that a "<" in them starts no tag. Markup that is unfinished
 * at the text's end stops the walk, and what was told before then stands.
 */
#include "css/PageRegions.h"

#include "html/Tags.h"
#include "platform/AsciiCase.h"

namespace quillet {

namespace {

// Where the element's closing tag starts at or after from, letter case ignored; the text's end
// when there is none.
size_t closingTag(std::string_view html, std::string_view element, size_t from) {
    for (size_t at = html.find("</", from); at != std::string_view::npos;
         at = html.find("</", at + 2)) {
        const std::string_view name = html.substr(at + 2, element.size());
        const size_t after = at + 2 + element.size();
        // The character after the name must not continue it: "</STYLE>" closes a style element,
        // "</styles>" does not.
        if (equalsIgnoringAsciiCase(name, element) &&
            (after >= html.size() || !isNameCharacter(html[after])))
            return at;
    }
    return html.size();
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// Either callback may be empty. The views passed on point into html, so they last as long as its
// bytes do, and all attributes of one tag share the same element view; ownNamesOf relies on that
// to tell tags apart.
void readPage(std::string_view html, const std::function<void(const PageAttribute&)>& attribute,
              const std::function<void(const CssRegion&)>& region) {
    size_t at = html.find('<');
    while (at != std::string_view::npos && at < html.size()) {
        const std::string_view rest = html.substr(at);
        const bool closing = rest.starts_with("</");
        const size_t nameStart = at + (closing ? 2 : 1);
        if (rest.starts_with("<!") || rest.starts_with("<?")) {
            const size_t length = markupLength(rest);
            if (length == std::string_view::npos)
                return;
            at = html.find('<', at + length);
            continue;
        }
        // A "<" with no letter after it, as in "a < b", is plain text.
        if (nameStart >= html.size() || !isLetter(html[nameStart])) {
            at = html.find('<', at + 1);
            continue;
        }
        size_t nameEnd = nameStart;
        while (nameEnd < html.size() && isNameCharacter(html[nameEnd]))
            ++nameEnd;
        const std::string_view element = html.substr(nameStart, nameEnd - nameStart);
        size_t next = nameEnd;
        // Attributes of closing tags are walked too, though not told. Stepping over whole values
        // keeps the ">" in title="a>b" from being taken for the tag's end below.
        while (const auto found = nextAttribute(html, next)) {
            const std::string_view name =
                html.substr(found->nameStart, found->nameEnd - found->nameStart);
            const std::string_view value =
                html.substr(found->valueStart, found->valueEnd - found->valueStart);
            if (found->end == std::string_view::npos)
                return;
            if (!closing) {
                if (attribute)
                    attribute({element, name, value, found->valueStart});
                // A style value without quotes is told as an attribute but not as a region.
                if (region && equalsIgnoringAsciiCase(name, "style") && found->quote)
                    region({found->valueStart, found->valueEnd, true});
            }
            next = found->end;
        }
        const size_t close = html.find('>', next);
        if (close == std::string_view::npos)
            return;
        at = close + 1;
        const bool selfClosing = close > 0 && html[close - 1] == '/';
        const bool rawText =
            equalsIgnoringAsciiCase(element, "style") || equalsIgnoringAsciiCase(element, "script");
        if (!closing && !selfClosing && rawText) {
            const size_t end = closingTag(html, element, at);
            if (region && equalsIgnoringAsciiCase(element, "style"))
                region({at, end, false});
            // This leaves the walk on the closing tag itself, which is read next as any other tag,
            // or at the text's end, where the search finds nothing and the loop ends.
            at = end;
        }
        at = html.find('<', at);
    }
}

std::vector<CssRegion> cssRegionsOf(std::string_view html) {
    std::vector<CssRegion> regions;
    readPage(html, {}, [&](const CssRegion& region) { regions.push_back(region); });
    return regions;
}

} // namespace quillet
