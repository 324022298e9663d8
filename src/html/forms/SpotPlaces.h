#pragma once

#include "html/PageMessage.h"

#include <cstddef>
#include <vector>

namespace quillet {

class EditorSurface;

// The lines and columns of a check's spots as the text now stands. The check worked them out;
// an edit makes those of the spots behind it unknown, and they are worked out again when one of
// them is asked for, each from the one before it, so a long line is counted once, not per spot.
class SpotPlaces {
public:
    struct Place {
        long line;
        long column;
    };

    explicit SpotPlaces(const EditorSurface& editor) : editor_(editor) {}

    // The places the check gave its messages, true of the text it checked.
    void reset(const std::vector<PageMessage>& messages);
    void clear();
    // The text changes from position on; anchors are where the spots are after the change.
    void changedFrom(long position, const std::vector<long>& anchors);
    // Counted from 1, the column in characters.
    Place place(std::size_t index, const std::vector<long>& anchors) const;

private:
    Place placeAfter(std::size_t rank, const std::vector<long>& anchors) const;

    const EditorSurface& editor_;
    // The messages in the order of their spots in the text, which no edit changes.
    std::vector<std::size_t> order_;
    std::vector<std::size_t> rank_;
    mutable std::vector<Place> places_;
    // The places of the first known_ spots in that order are true of the text now.
    mutable std::size_t known_ = 0;
};

} // namespace quillet
