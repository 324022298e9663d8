#pragma once

#include <cstddef>
#include <string_view>

namespace quillet {

// Whether the byte position stands inside a tag or a comment that is not closed yet, as while
// the user types one: a rendering of the text then would swallow what follows, so the preview
// keeps the last good one. Quoted attribute values and the raw text of script and style
// elements are read as the browser reads them.
bool insideUnfinishedMarkup(std::string_view text, std::size_t position);

} // namespace quillet
