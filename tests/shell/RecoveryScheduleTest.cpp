#include "shell/RecoverySchedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet::testing {
namespace {

using namespace std::chrono_literals;
using Delay = RecoverySchedule::Delay;

// Plays edits at the given times against a single-shot timer that each edit starts anew with
// the schedule's delay, as the recovery keeper does; returns the times of the writes.
std::vector<Delay> writesFor(const std::vector<Delay>& edits) {
    RecoverySchedule schedule;
    const RecoverySchedule::Clock::time_point start{};
    std::vector<Delay> writes;
    std::optional<Delay> due;
    for (const Delay edit : edits) {
        if (due && *due <= edit) {
            writes.push_back(*due);
            schedule.written();
        }
        due = edit + schedule.edited(start + edit);
    }
    if (due)
        writes.push_back(*due);
    return writes;
}

std::vector<Delay> everyFor(Delay step, Delay length) {
    std::vector<Delay> edits;
    for (Delay at{0}; at <= length; at += step)
        edits.push_back(at);
    return edits;
}

TEST(RecoverySchedule, EveryEditIsKeptSoonAfterThePauseAndNeverLongAfterItCame) {
    const struct {
        const char* name;
        std::vector<Delay> edits;
    } cases[] = {
        {"one edit", {0ms}},
        {"a key every 3 s for a minute", everyFor(3s, 60s)},
        {"a key every 2.001 s", everyFor(2001ms, 30s)},
        {"a key every 1.999 s", everyFor(1999ms, 30s)},
        {"a key every second for a minute", everyFor(1s, 60s)},
        {"fast typing for a minute", everyFor(80ms, 60s)},
        {"a burst, a pause, a burst", {0ms, 100ms, 200ms, 10s, 10100ms, 10200ms}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<Delay> writes = writesFor(row.edits);
        ASSERT_FALSE(writes.empty());
        EXPECT_LE(writes.back() - row.edits.back(), 2s) << "after the last edit";
        std::size_t next = 0;
        for (const Delay edit : row.edits) {
            while (writes[next] < edit)
                ++next;
            EXPECT_LE(writes[next] - edit, 5s) << "edit at " << edit.count() << " ms";
        }
        // Kept in a write every few seconds, not at every key.
        const Delay length = row.edits.back() - row.edits.front();
        EXPECT_LE(writes.size(), static_cast<std::size_t>(length / 2s) + 1);
    }
}

} // namespace
} // namespace quillet::testing
