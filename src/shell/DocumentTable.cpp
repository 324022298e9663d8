/*
 * Hands out window slots from a list of flags, where slot n is flag n - 1.
 */
#include "shell/DocumentTable.h"

#include <algorithm>

namespace quillet {

int DocumentTable::allocate() {
    const auto free = std::find(inUse_.begin(), inUse_.end(), false);
    if (free != inUse_.end()) {
        *free = true;
        // With slots 1 and 3 in use, index 1 is free and slot 2 is returned.
        return static_cast<int>(free - inUse_.begin()) + 1;
    }
    inUse_.push_back(true);
    return size();
}

void DocumentTable::release(int slot) {
    if (valid(slot))
        inUse_[slot - 1] = false;
}

bool DocumentTable::allClosed() const {
    return std::none_of(inUse_.begin(), inUse_.end(), [](bool used) { return used; });
}

bool DocumentTable::isFree(int slot) const {
    // A number outside the table counts as free, just as release ignores it.
    return !valid(slot) || !inUse_[slot - 1];
}

} // namespace quillet
