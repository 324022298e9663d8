#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The language a web page declares in the lang attribute of its <html> tag ("en-GB"); "" when
// it declares none. Only the page's beginning, where the tag stands, is looked at.
std::string pageLanguage(std::string_view page);

} // namespace quillet
