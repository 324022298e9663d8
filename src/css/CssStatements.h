#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quillet {

// What the statements of a block are: rules (selectors with blocks, at-rules) as at the top of a
// stylesheet or in @media, or declarations as in a rule, where nested rules may stand too.
enum class CssBlock { Rules, Declarations };

// A statement of CSS: the bytes after the "{", "}" or ";" before it, up to the byte that ends it.
struct CssStatement {
    size_t start = 0;
    size_t end = 0;
    // "{", "}", ";" or NUL when the text ends first.
    char ender = '\0';
    // The statement's bytes with each comment and string turned into spaces and quotes, so a
    // "{" or a "." in them is no markup; the offsets of its bytes are the text's.
    std::string plain;
    CssBlock block = CssBlock::Rules;
};

// Where a position of CSS text stands.
struct CssPlace {
    bool inCommentOrString = false;
    // The statement that the position is in, from its start up to the position.
    CssStatement statement;
};

// Calls visit for every statement of the text in turn. declarationsOnly reads the text as the
// declarations of one rule, as in a style attribute.
void forEachCssStatement(std::string_view css, bool declarationsOnly,
                         const std::function<void(const CssStatement&)>& visit);

// Where the position (at most css.size()) stands, as a reading of the text up to it tells.
CssPlace cssPlaceAt(std::string_view css, size_t position, bool declarationsOnly);

// The block that a statement ending in "{" opens: declarations after a selector or an at-rule
// that takes them (@font-face, @page), rules after @media and the other grouping at-rules.
CssBlock blockOpenedBy(std::string_view plainStatement);

// The text without the spaces around it.
std::string_view trimmedCss(std::string_view text);

} // namespace quillet
