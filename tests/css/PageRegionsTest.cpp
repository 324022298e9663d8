/*
 * Gives pieces of HTML to the region finder and compares the parts it takes as CSS. Each part is
 * written as its kind followed by its text, so one string checks both the bounds and whether it
 * holds bare declarations.
 */
#include "css/PageRegions.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

std::vector<std::string> regions(std::string_view html) {
    std::vector<std::string> out;
    for (const CssRegion& region : cssRegionsOf(html))
        out.push_back(std::string(region.declarationsOnly ? "attribute:" : "element:") +
                      std::string(html.substr(region.start, region.end - region.start)));
    return out;
}

using Regions = std::vector<std::string>;

TEST(PageRegions, FindsStyleElementsAndAttributesAndNothingElse) {
    struct Case {
        const char* html;
        Regions regions;
    };
    // A style element ends at the first closing tag, even one inside a CSS string, and runs to the
    // end of the text if none comes. An attribute needs quotes and a closing quote to count, and
    // the other kind of quote inside it does not end it.
    const Case cases[] = {
        {"<style>p { }</style><p style=\"color: red\" STYLE='x: y'>",
         {"element:p { }", "attribute:color: red", "attribute:x: y"}},
        {"<STYLE media=print>a{}</Style >", {"element:a{}"}},
        {"<style>p { content: '</style>' }", {"element:p { content: '"}},
        {"<style>never closed { ", {"element:never closed { "}},
        {"<!-- <style>x</style> --><script>'<p style=\"a: b\">'</script>", {}},
        {"<p style=\"unbalanced: 'quote\">after", {"attribute:unbalanced: 'quote"}},
        {"a < b <p style=\"c: d\">", {"attribute:c: d"}},
        {"<p style=unquoted:1>", {}},
        {"<style/>p { }", {}},
        {"<p style=\"never closed", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(regions(c.html), c.regions);
    }
}

} // namespace
} // namespace quillet
