#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The name of the HTML version a doctype declares by its public identifier, such as
// "HTML 4.01 Strict" or "XHTML 1.0 Transitional"; "HTML5" for a doctype without one. Empty when
// the identifier names no DTD.
std::string doctypeName(std::string_view publicIdentifier);

} // namespace quillet
