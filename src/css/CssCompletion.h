#pragma once

#include "css/StyleSheetNames.h"
#include "html/TagCompletion.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quillet {

// The names that the page and its stylesheets define, asked for only when a list needs them.
using PageNames = std::function<const StyleSheetNames&()>;

// What to offer at the caret (an offset into css, at most its length): after "@" the at-rules;
// in a selector after "." the classes, after "#" the ids, after ":" the pseudo-classes, after
// "::" the pseudo-elements; in a block a property's name, and after its ":" its keywords, the
// page's custom properties as var(--name), and units after a number. Nothing in a comment or a
// string. The words' start is an offset into css.
std::optional<Completion> cssCompletionAt(std::string_view css, size_t caret, bool declarationsOnly,
                                          const PageNames& pageNames);

// In a class or id attribute's value, the value's text up to the caret: the page's classes or
// ids for the name being typed. The words' start is an offset into the value.
std::optional<Completion> attributeNameCompletion(std::string_view valueToCaret, bool ids,
                                                  const StyleSheetNames& names);

} // namespace quillet
