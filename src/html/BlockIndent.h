#pragma once

#include <string_view>

namespace quillet {

// Whether a line of markup leaves an element open that takes the lines after it one level in:
// an opening tag that is neither void nor of an element that stands inside a line of text (B,
// SPAN, A...), and whose closing tag does not follow on the same line.
bool opensBlock(std::string_view line);

// Whether the element stands inside a line of text rather than around lines of its own.
bool isInlineElement(std::string_view name);

} // namespace quillet
