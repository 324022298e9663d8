/*
 * Forks one child per body and holds the children at a read on a shared pipe until the parent
 * closes its ends, then gathers their exit statuses.
 */
#include "support/Processes.h"

#include <sys/wait.h>
#include <unistd.h>

namespace quillet::testing {

bool runTogether(const std::vector<std::function<bool()>>& bodies) {
    int start[2];
    if (::pipe(start) != 0)
        return false;
    std::vector<pid_t> children;
    for (const auto& body : bodies) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            // No byte is ever sent: read returns 0 only when the parent and all children have
            // closed their write ends, hence the close above.
            char go = 0;
            // The pipe's end closing is the start signal for every child at once.
            [[maybe_unused]] const ssize_t got = ::read(start[0], &go, 1);
            bool passed = false;
            try {
                passed = body();
            } catch (...) {
            }
            ::_exit(passed ? 0 : 1);
        }
        if (child > 0)
            children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    bool passed = children.size() == bodies.size();
    for (const pid_t child : children) {
        int status = 0;
        // waitpid stands first in the chain so that the remaining children are still reaped after
        // one has failed.
        passed = ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                 WEXITSTATUS(status) == 0 && passed;
    }
    return passed;
}

} // namespace quillet::testing
