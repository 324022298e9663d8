#pragma once

#include "edit/MatchScan.h"
#include "platform/TextEncoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The text that takes a match's place: the typed replacement in the document's encoding. For a
// regular expression, $0 to $9 stand for the match's groups (an unset group for nothing) and $$
// for a dollar sign; any other $ is itself.
class Replacement {
public:
    Replacement(std::string_view typed, bool expression, TextEncoding encoding, int groupCount);

    // Empty when the replacement can be made; else what stands in its way.
    const std::string& error() const { return error_; }
    // Appends the replacement of the scan's last match in the document.
    void appendTo(std::string& out, std::string_view document, const MatchScan& match) const;

private:
    struct Piece {
        std::string bytes;
        // The group that follows the bytes, or -1.
        int group;
    };
    std::vector<Piece> pieces_;
    std::string error_;
};

} // namespace quillet
