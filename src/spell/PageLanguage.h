#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// How much of a page's beginning is looked at for its language.
inline constexpr size_t kPageLanguageReach = 16 * 1024;

// The language a web page declares in the lang attribute of its <html> tag ("en-GB"); "" when
// it declares none. Only the page's beginning, where the tag stands, is looked at.
std::string pageLanguage(std::string_view page);

} // namespace quillet
