/*
 * Works out the wait before the next write from the latest edit and the first since written was
 * called.
 */
#include "shell/RecoverySchedule.h"

#include <algorithm>

namespace quillet {

RecoverySchedule::RecoverySchedule(Delay afterLastEdit, Delay afterFirstEdit)
    : afterLastEdit_(afterLastEdit), afterFirstEdit_(afterFirstEdit) {}

RecoverySchedule::Delay RecoverySchedule::edited(Clock::time_point now) {
    if (!firstUnkept_)
        firstUnkept_ = now;
    // With the defaults, edits at 0 s, 4 s and 6 s give waits of 2000, 1000 and 0 ms.
    const Clock::time_point due = std::min(now + afterLastEdit_, *firstUnkept_ + afterFirstEdit_);
    return std::max(Delay{0}, std::chrono::duration_cast<Delay>(due - now));
}

void RecoverySchedule::written() {
    firstUnkept_.reset();
}

} // namespace quillet
