/*
 * Splits a typed replacement into literal pieces, each optionally followed by a group number, and
 * joins them again for a match. All checking and converting is done once in the constructor, so
 * error() has to be read before appendTo: after a failure the pieces may be incomplete or still in
 * UTF-8.
 */
#include "edit/Replacement.h"

namespace quillet {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Replacement::Replacement(std::string_view typed, bool expression, TextEncoding encoding,
                         int groupCount) {
    Piece piece{"", -1};
    for (std::size_t at = 0; at < typed.size(); ++at) {
        // A $ in last place has no character after it and stays literal.
        const bool dollar = expression && typed[at] == '$' && at + 1 < typed.size();
        if (dollar && typed[at + 1] == '$') {
            piece.bytes += '$';
            ++at;
        } else if (dollar && isDigit(typed[at + 1])) {
            piece.group = typed[at + 1] - '0';
            if (piece.group > groupCount) {
                error_ = "The replacement refers to group $" + std::to_string(piece.group) +
                         ", but the expression has " + std::to_string(groupCount) +
                         (groupCount == 1 ? " group." : " groups.");
                return;
            }
            // With one group, a$1b gives the pieces {a, 1} and {b, -1}. A single digit is read, so
            // $12 is group 1 followed by a literal 2.
            pieces_.push_back(std::move(piece));
            piece = {"", -1};
            ++at;
        } else {
            piece.bytes += typed[at];
        }
    }
    pieces_.push_back(std::move(piece));
    for (Piece& each : pieces_) {
        const auto inDocument = convertText(each.bytes, TextEncoding::Utf8, encoding);
        if (!inDocument) {
            error_ = cannotHoldMessage(encoding);
            return;
        }
        each.bytes = *inDocument;
    }
}

void Replacement::appendTo(std::string& out, std::string_view document,
                           const MatchScan& match) const {
    for (const Piece& piece : pieces_) {
        out += piece.bytes;
        if (piece.group < 0)
            continue;
        const TextRange range = match.group(piece.group);
        // An unset group has npos as its start, and substr would throw on that.
        if (range.start != std::string_view::npos)
            out += document.substr(range.start, range.length());
    }
}

} // namespace quillet
