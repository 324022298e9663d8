#pragma once

#include <string>
#include <string_view>

namespace quillet {

// What a document window's tab shows: the caption's last part, after its folders, and a mark
// while the text differs from its file's.
std::string tabLabel(std::string_view caption, bool changed);

} // namespace quillet
