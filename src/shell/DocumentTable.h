#pragma once

#include <vector>

namespace quillet {

// The slots of the document windows, numbered from 1: the design's numbering of the windows. A
// slot is handed out again once its window has closed; the table only ever grows.
class DocumentTable {
public:
    // The lowest free slot, or a new one at the end.
    int allocate();
    // The slot's window has closed.
    void release(int slot);
    bool allClosed() const;

    bool isFree(int slot) const;
    int size() const { return static_cast<int>(inUse_.size()); }

private:
    bool valid(int slot) const { return slot >= 1 && slot <= size(); }

    std::vector<bool> inUse_;
};

} // namespace quillet
