#pragma once

#include "edit/SearchOptions.h"

#include <cstddef>
#include <string_view>

namespace quillet {

class MessageBox;
class TextControl;

// The most bytes Replace All lets a text grow to.
inline constexpr std::size_t kLargestReplacedText = 256 * 1024 * 1024;

// Each works on the target's text as it is at the call, in its encoding. A fault (an expression
// that does not compile, a replacement the document cannot hold, a search that needs too much
// work) is told in a message box and changes nothing; so is a search that finds nothing.

// Selects the first match after the selection (down) or the last one that starts before it (up),
// without wrapping around; never the selection itself when that holds nothing.
bool FindMatch(const SearchOptions& options, int direction, TextControl& target,
               MessageBox& messages);

// The selection, when it is the match the pattern finds where it starts, takes the replacement;
// then the next match in the direction is selected. Returns whether the selection was replaced.
bool ReplaceMatch(const SearchOptions& options, std::string_view replacement, int direction,
                  TextControl& target, MessageBox& messages);

// Replaces every match of the whole text in one edit, which is one undo step, and says how many;
// returns how many.
long ReplaceAll(const SearchOptions& options, std::string_view replacement, TextControl& target,
                MessageBox& messages, std::size_t largestText = kLargestReplacedText);

} // namespace quillet
