/*
 * Finds the colours written in CSS or in an HTML page and gives each with its offsets in the text
 * passed in. CSS is split into statements, and only values of declarations are scanned, in the
 * plain form where comments and the contents of strings are blanked. Candidates are cut from the
 * original text at the same offsets and kept only if parseColour accepts them. A page gathers
 * colour attributes and CSS regions into one list, shifts the regions' offsets to the page's, and
 * sorts by start.
 */
#include "css/ColourSpots.h"

#include "css/CssStatements.h"
#include "css/PageRegions.h"
#include "css/StyleSheetNames.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <array>

namespace quillet {

namespace {

constexpr std::array kColourAttributes = {"bgcolor", "color", "text", "link", "vlink", "alink"};

// parseColour is the filter, so callers can pass each word they meet: "solid" or "1px" is no
// colour and adds nothing.
void addSpot(std::vector<ColourSpot>& spots, std::string_view text, size_t start, size_t end) {
    if (const auto colour = parseColour(text.substr(start, end - start)))
        spots.push_back({start, end, *colour});
}

// The colours of one declaration's value, [start, end) of the text, read in its plain form.
void coloursInValue(std::string_view css, std::string_view plain, size_t base, size_t from,
                    std::vector<ColourSpot>& spots) {
    // An offset in plain is the same offset in the statement's source, so base + at points into
    // css. For "color: #f00" at base 0 the colon is at 5, reading begins at 6, and the spot is [7,
    // 11).
    for (size_t at = from; at < plain.size();) {
        const char c = plain[at];
        const bool afterName = at > 0 && isCssNameCharacter(plain[at - 1]);
        if (c == '#' && !afterName) {
            size_t end = at + 1;
            while (end < plain.size() && isCssNameCharacter(plain[end]))
                ++end;
            addSpot(spots, css, base + at, base + end);
            at = end;
        } else if (isCssNameCharacter(c) && !afterName) {
            size_t end = at;
            while (end < plain.size() && isCssNameCharacter(plain[end]))
                ++end;
            const std::string_view word = plain.substr(at, end - at);
            if (end < plain.size() && plain[end] == '(') {
                // The first closing parenthesis ends the colour function. When there is none, the
                // rest of the value is left unread, as the function is still being typed or is
                // broken.
                const size_t close = plain.find(')', end);
                const std::string name = lowerCaseAscii(word);
                if (close == std::string_view::npos)
                    return;
                if (name == "rgb" || name == "rgba" || name == "hsl" || name == "hsla")
                    addSpot(spots, css, base + at, base + close + 1);
                // The name in var() or url() is no colour; rgb() inside another function is.
                at = (name == "var" || name == "url") ? close + 1 : end + 1;
                // Going on just after the opening parenthesis lets the arguments be read as words
                // of their own, so linear-gradient(red, blue) gives two spots. After an rgb() its
                // numbers are read again, but no number is a named colour.
                continue;
            }
            // A word with a leading hyphen is a custom property, a prefixed name or a negative
            // number, so it isn't looked up.
            if (!word.starts_with('-'))
                addSpot(spots, css, base + at, base + end);
            at = end;
        } else {
            ++at;
        }
    }
}

} // namespace

std::vector<ColourSpot> coloursInCss(std::string_view css, bool declarationsOnly) {
    std::vector<ColourSpot> spots;
    forEachCssStatement(css, declarationsOnly, [&](const CssStatement& statement) {
        // A statement that ends in "{" is a selector or an at-rule, even inside a block of
        // declarations. Without this test the colon of a nested "a:hover {" would be taken for a
        // declaration's.
        if (statement.block != CssBlock::Declarations || statement.ender == '{')
            return;
        // The colon is looked for in the plain form, so one inside a comment isn't found.
        const size_t colon = statement.plain.find(':');
        if (colon == std::string::npos)
            return;
        coloursInValue(css, statement.plain, statement.start, colon + 1, spots);
    });
    return spots;
}

std::vector<ColourSpot> coloursInPage(std::string_view html) {
    std::vector<ColourSpot> spots;
    readPage(
        html,
        [&](const PageAttribute& attribute) {
            const bool colourAttribute = std::any_of(
                kColourAttributes.begin(), kColourAttributes.end(),
                [&](const char* name) { return equalsIgnoringAsciiCase(attribute.name, name); });
            // The spot's length is the value's size, which relies on the value being the text as
            // it stands in the page.
            if (colourAttribute && !attribute.value.empty())
                addSpot(spots, html, attribute.valueStart,
                        attribute.valueStart + attribute.value.size());
        },
        [&](const CssRegion& region) {
            for (ColourSpot spot :
                 coloursInCss(html.substr(region.start, region.end - region.start),
                              region.declarationsOnly)) {
                // coloursInCss counts from the start of the region it was given. A spot at 7 in a
                // region that starts at 100 becomes 107 in the page.
                spot.start += region.start;
                spot.end += region.start;
                spots.push_back(spot);
            }
        });
    // Attributes and regions arrive through two callbacks into one list, so the order by start is
    // made here and doesn't depend on how the page is reported.
    std::sort(spots.begin(), spots.end(),
              [](const ColourSpot& a, const ColourSpot& b) { return a.start < b.start; });
    return spots;
}

} // namespace quillet
