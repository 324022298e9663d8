/*
 * Keeps the sorted positions of a word up to date through edits without searching the whole text
 * again. An edit drops the marks it may have broken, shifts the later ones and widens a single
 * pending stretch; asking for the positions reads that stretch and merges in what it finds. Each
 * edit must be reported in order, or later marks point at the wrong bytes.
 */
#include "code/StyleWordMarks.h"

#include "platform/AsciiCase.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr std::string_view kWord = "style";
// A five-letter word that begins up to four bytes before an edit can still be touched by it.
constexpr long kReach = static_cast<long>(kWord.size()) - 1;

void collect(std::string_view text, long offset, std::vector<long>& found) {
    for (size_t at = text.find_first_of("sS"); at != std::string_view::npos;
         at = text.find_first_of("sS", at + 1))
        if (startsWithIgnoringAsciiCase(text.substr(at), kWord))
            found.push_back(offset + static_cast<long>(at));
}

} // namespace

void StyleWordMarks::reset(std::string_view text) {
    positions_.clear();
    rescanFrom_ = rescanTo_ = 0;
    collect(text, 0, positions_);
}

void StyleWordMarks::pendRescan(long start, long end) {
    start = std::max(0L, start);
    // An empty stretch means nothing is pending; otherwise the union also covers the bytes between
    // two distant edits.
    if (rescanTo_ <= rescanFrom_) {
        rescanFrom_ = start;
        rescanTo_ = end;
        return;
    }
    rescanFrom_ = std::min(rescanFrom_, start);
    rescanTo_ = std::max(rescanTo_, end);
}

void StyleWordMarks::inserting(long position, long length) {
    // A word that the new bytes split is gone; those after them move on.
    const auto split = std::lower_bound(positions_.begin(), positions_.end(), position - kReach);
    auto after = std::lower_bound(split, positions_.end(), position);
    after = positions_.erase(split, after);
    std::for_each(after, positions_.end(), [length](long& mark) { mark += length; });
    if (rescanTo_ > rescanFrom_) {
        if (position <= rescanFrom_)
            rescanFrom_ += length;
        if (position <= rescanTo_)
            rescanTo_ += length;
    }
    // Two bytes inserted at 10 give [6, 16), which holds any word that uses a new byte or spans
    // the old gap.
    pendRescan(position - kReach, position + length + kReach);
}

void StyleWordMarks::deleting(long position, long length) {
    const auto touched = std::lower_bound(positions_.begin(), positions_.end(), position - kReach);
    auto after = std::lower_bound(touched, positions_.end(), position + length);
    after = positions_.erase(touched, after);
    std::for_each(after, positions_.end(), [length](long& mark) { mark -= length; });
    const auto moved = [position, length](long at) {
        // An end inside the deleted bytes falls back to the cut: deleting 5 at 10 moves 12 to 10
        // and 20 to 15.
        return at < position ? at : std::max(position, at - length);
    };
    if (rescanTo_ > rescanFrom_) {
        rescanFrom_ = moved(rescanFrom_);
        rescanTo_ = moved(rescanTo_);
    }
    pendRescan(position - kReach, position + kReach);
}

const std::vector<long>& StyleWordMarks::positions(const TextRange& text) {
    if (rescanTo_ <= rescanFrom_)
        return positions_;
    std::vector<long> found;
    collect(text(rescanFrom_, rescanTo_ - rescanFrom_), rescanFrom_, found);
    rescanFrom_ = rescanTo_ = 0;
    for (const long position : found) {
        const auto at = std::lower_bound(positions_.begin(), positions_.end(), position);
        // A merged stretch may hold words whose marks survived, and those must not be listed
        // twice.
        if (at == positions_.end() || *at != position)
            positions_.insert(at, position);
    }
    return positions_;
}

} // namespace quillet
