#pragma once

#include <vector>

namespace quillet {

// The slots of the document windows, numbered from 1. A slot is handed out again once its
// window has closed; the table only ever grows.
class DocumentTable {
public:
    // The lowest free slot, or a new one at the end; it comes back in use and unchanged.
    int allocate();
    // The slot's window has closed.
    void release(int slot);
    bool allClosed() const;

    bool isFree(int slot) const;
    bool changed(int slot) const;
    void setChanged(int slot, bool changed);
    int size() const { return static_cast<int>(slots_.size()); }
    // Slots in use, lowest first.
    std::vector<int> slotsInUse() const;

private:
    struct State {
        bool free = false;
        bool changed = false;
    };
    bool valid(int slot) const { return slot >= 1 && slot <= size(); }

    std::vector<State> slots_;
};

} // namespace quillet
