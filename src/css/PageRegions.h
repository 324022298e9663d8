#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace quillet {

// A stretch of CSS inside an HTML page: the text of a <style> element, or a style attribute's
// value, which holds declarations alone.
struct CssRegion {
    size_t start = 0;
    size_t end = 0;
    bool declarationsOnly = false;
};

// An attribute of a tag in the page.
struct PageAttribute {
    std::string_view element;
    std::string_view name;
    std::string_view value;
    // Where the value starts in the text.
    size_t valueStart = 0;
};

// Reads the tags of the page in order, passing over comments and the text of script and style
// elements, and tells each attribute and each CSS region (a <style> element's text, which
// runs to the text's end when never closed, and every style attribute's value).
void readPage(std::string_view html, const std::function<void(const PageAttribute&)>& attribute,
              const std::function<void(const CssRegion&)>& region);

std::vector<CssRegion> cssRegionsOf(std::string_view html);

} // namespace quillet
