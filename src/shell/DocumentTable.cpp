#include "shell/DocumentTable.h"

#include <algorithm>

namespace quillet {

int DocumentTable::allocate() {
    const auto free =
        std::find_if(slots_.begin(), slots_.end(), [](const State& s) { return s.free; });
    if (free != slots_.end()) {
        *free = State{};
        return static_cast<int>(free - slots_.begin()) + 1;
    }
    slots_.push_back(State{});
    return size();
}

void DocumentTable::release(int slot) {
    if (valid(slot))
        slots_[slot - 1] = State{true, false};
}

bool DocumentTable::allClosed() const {
    return std::all_of(slots_.begin(), slots_.end(), [](const State& s) { return s.free; });
}

bool DocumentTable::isFree(int slot) const {
    return !valid(slot) || slots_[slot - 1].free;
}

bool DocumentTable::changed(int slot) const {
    return valid(slot) && slots_[slot - 1].changed;
}

void DocumentTable::setChanged(int slot, bool changed) {
    if (valid(slot) && !slots_[slot - 1].free)
        slots_[slot - 1].changed = changed;
}

std::vector<int> DocumentTable::slotsInUse() const {
    std::vector<int> used;
    for (int slot = 1; slot <= size(); ++slot)
        if (!slots_[slot - 1].free)
            used.push_back(slot);
    return used;
}

} // namespace quillet
