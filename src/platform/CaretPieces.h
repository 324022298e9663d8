#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// What each of several carets gets of a text put in at all of them: a line each, in order, when
// the text has as many lines as there are carets (a line end after the last line not counted),
// else the whole text each.
std::vector<std::string> piecesForCarets(std::string_view text, std::size_t carets);

} // namespace quillet
