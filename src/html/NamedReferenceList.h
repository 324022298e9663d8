#pragma once

namespace quillet {

// HTML's named character references, one a line: the name, a space, and its code points in
// hexadecimal with "+" between them.
extern const char* const kNamedReferenceList;

} // namespace quillet
