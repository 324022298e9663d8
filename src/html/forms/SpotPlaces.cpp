/*
 * Keeps line and column numbers for message spots and recounts them only when asked after an edit.
 * reset() sorts the spots by position and takes the places the check gave; changedFrom() shortens
 * the run of places still true, and place() extends it again as far as needed. The anchors passed
 * in must already match the text as it now stands.
 */
#include "html/forms/SpotPlaces.h"

#include "html/MessagePlaces.h"
#include "platform/qt/EditorSurface.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

} // namespace

void SpotPlaces::reset(const std::vector<PageMessage>& messages) {
    order_.resize(messages.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return messages[a].position < messages[b].position;
    });
    // rank_ is the inverse of order_: positions 50, 10, 30 give order_ 1, 2, 0 and rank_ 2, 0, 1.
    rank_.resize(messages.size());
    for (std::size_t rank = 0; rank < order_.size(); ++rank)
        rank_[order_[rank]] = rank;
    places_.clear();
    for (const PageMessage& message : messages)
        places_.push_back({message.line, message.column});
    known_ = order_.size();
}

void SpotPlaces::clear() {
    order_.clear();
    rank_.clear();
    places_.clear();
    known_ = 0;
}

void SpotPlaces::changedFrom(long position, const std::vector<long>& anchors) {
    // A spot exactly at the change counts as moved: with anchors 10, 30, 50 all known, a change at
    // 30 leaves known_ at 1. The binary search needs the anchors to ascend in order_.
    const auto firstMoved =
        std::partition_point(order_.begin(), order_.begin() + static_cast<long>(known_),
                             [&](std::size_t index) { return anchors[index] < position; });
    known_ = static_cast<std::size_t>(firstMoved - order_.begin());
}

SpotPlaces::Place SpotPlaces::place(std::size_t index, const std::vector<long>& anchors) const {
    const std::size_t rank = rank_[index];
    // known_ rises only after the place is stored, so placeAfter can rely on the spot before.
    for (; known_ <= rank; ++known_)
        places_[order_[known_]] = placeAfter(known_, anchors);
    return places_[index];
}

// The place of the spot of that rank, counted on from the spot before it when that is on the
// same line.
SpotPlaces::Place SpotPlaces::placeAfter(std::size_t rank, const std::vector<long>& anchors) const {
    const long position = anchors[order_[rank]];
    const long line = editor_.send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const TextEncoding encoding = editor_.encoding();
    long from = 0;
    long column = 1;
    // Stored lines count from 1, Scintilla's from 0.
    if (rank > 0 && places_[order_[rank - 1]].line == line + 1) {
        from = anchors[order_[rank - 1]];
        column = places_[order_[rank - 1]].column;
    } else {
        from = editor_.send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        if (line == 0) {
            const long start = std::min(3L, editor_.send(Sci::SCI_GETLENGTH));
            // Taking the smaller value keeps the start of the count from passing a spot that lies
            // inside the prefix.
            from = std::min(position, uncountedPrefix(editor_.bytes(0, start), encoding));
        }
    }
    return {line + 1, column + countCharacters(editor_.bytes(from, position), encoding)};
}

} // namespace quillet
