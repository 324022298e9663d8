/*
 * Checks which parts of a style sheet or a page are found as colours, and where each one starts
 * and ends. The found spots are turned into strings of the form "text=RRGGBB", so one comparison
 * covers the range, the colour and the order.
 */
#include "css/ColourSpots.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Each spot as its text and colour, "text=RRGGBB".
std::vector<std::string> described(std::string_view text, const std::vector<ColourSpot>& spots) {
    std::vector<std::string> out;
    for (const ColourSpot& spot : spots) {
        char rgb[8];
        // Six hex digits and the closing zero take 7 of the 8 bytes.
        std::snprintf(rgb, sizeof rgb, "%06X", spot.colour.rgb());
        out.push_back(std::string(text.substr(spot.start, spot.end - spot.start)) + "=" + rgb);
    }
    return out;
}

using Spots = std::vector<std::string>;

// Colour names in selectors, url(), var(), strings, comments and longer words such as x-red don't
// count. Parts out of range are clamped, so rgb(300, -1, 5) gives FF0005.
TEST(ColourSpots, FindsTheColoursOfDeclarationValuesAlone) {
    struct Case {
        const char* css;
        bool declarationsOnly;
        Spots spots;
    };
    const Case cases[] = {
        {"p { color: #a00; background: white url(red.png) }",
         false,
         {"#a00=AA0000", "white=FFFFFF"}},
        {"#red, .blue, a:link { border: 1px solid rgb(0, 128, 0) }",
         false,
         {"rgb(0, 128, 0)=008000"}},
        {"p { color: rgb(300, -1, 5); x: #ggg; y: hsl(120 100% 50%) }",
         false,
         {"rgb(300, -1, 5)=FF0005", "hsl(120 100% 50%)=00FF00"}},
        {"p { color: var(--red); --navy: navy; background: linear-gradient(red, #00f) }",
         false,
         {"navy=000080", "red=FF0000", "#00f=0000FF"}},
        {"p { /* color: red */ content: \"blue\"; color: Red }", false, {"Red=FF0000"}},
        {"color: teal; margin: 0", true, {"teal=008080"}},
        {"p { .nested { color: lime } }", false, {"lime=00FF00"}},
        {"p { font-family: tomato-sans, x-red; }", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.css);
        EXPECT_EQ(described(c.css, coloursInCss(c.css, c.declarationsOnly)), c.spots);
    }
}

// The </style> inside the CSS comment ends the element. The style attributes in the HTML comment
// and in the script string give nothing, and neither does the invalid #ggg. The last style element
// is never closed, but its silver is still found.
TEST(ColourSpots, FindsThePageColoursInStyleElementsAttributesAndColourAttributes) {
    const std::string page =
        "<body bgcolor=\"#FFFFCC\" text=black link='blue'>\n"
        "<style>h1 { color: maroon } /* </style> ends it even here */</style>\n"
        "<p style=\"color: olive\">red text <font color=\"#ggg\">x</font></p>\n"
        "<!-- <p style=\"color: red\"> --><script>var s = '<p style=\"color: red\">';</script>\n"
        "<style>p { color: silver }";
    EXPECT_EQ(described(page, coloursInPage(page)),
              (Spots{"#FFFFCC=FFFFCC", "black=000000", "blue=0000FF", "maroon=800000",
                     "olive=808000", "silver=C0C0C0"}));
}

} // namespace
} // namespace quillet
