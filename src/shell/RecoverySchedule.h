#pragma once

#include <chrono>
#include <optional>

namespace quillet {

// When the unsaved text is next due in its recovery file: soon after the typing pauses, and
// never long after the first edit not yet kept, however the typing goes on.
class RecoverySchedule {
public:
    using Clock = std::chrono::steady_clock;
    using Delay = std::chrono::milliseconds;

    static constexpr Delay kAfterLastEdit{2000};
    static constexpr Delay kAfterFirstEdit{5000};

    explicit RecoverySchedule(Delay afterLastEdit = kAfterLastEdit,
                              Delay afterFirstEdit = kAfterFirstEdit);

    // An edit at now; how long from now the write is due.
    Delay edited(Clock::time_point now);
    // The texts have been kept: the next edit starts a wait of its own.
    void written();

private:
    Delay afterLastEdit_;
    Delay afterFirstEdit_;
    std::optional<Clock::time_point> firstUnkept_;
};

} // namespace quillet
