#pragma once

#include <string>

namespace quillet {

class MessageBox;
class TextControl;

inline constexpr int kSearchUp = 0;
inline constexpr int kSearchDown = 1;

// What Find and Find Next share between document windows for the whole run.
struct SearchState {
    // The text last taken from the Find dialog's box, as typed, in UTF-8.
    std::string SearchText;
    // The index of the chosen direction option: kSearchUp or kSearchDown.
    int SearchDirection = kSearchUp;
    // The control's SelStart as it stood at the end of the last search.
    long LastSearchStart = 0;
    // From the moment the Find command opens the dialog until the next search ends.
    bool FreshSearch = false;
};

// Searches the target's text for SearchText in the target's encoding, ignoring letter case, from
// the caret in the chosen direction without wrapping, and selects the hit; without one, says so in
// a message box and leaves the selection alone. An empty search text finds nothing and says
// nothing. Returns whether a hit was selected.
bool FindText(SearchState& search, TextControl& target, MessageBox& messages);

} // namespace quillet
