#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// Fields of bytes that may hold anything, a line break too: each is its length in decimal on a
// line of its own, then the bytes.
void appendField(std::string& out, std::string_view field);
// Reads the field that starts at `at` and moves `at` past it; false when its bytes are not all
// there.
bool readField(std::string_view in, std::size_t& at, std::string& field);

} // namespace quillet
