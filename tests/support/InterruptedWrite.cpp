/*
 * Forks a child that limits its own file size and saves, while the parent reads from the wait
 * status how it ended; a save that fits the limit gives false.
 */
#include "support/InterruptedWrite.h"

#include "platform/Files.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::testing {

bool saveKilledAfter(const std::string& path, const std::string& bytes, long limit) {
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // An ignored signal stays ignored across fork, and the child would then survive the limit.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        ::setrlimit(RLIMIT_FSIZE, &small);
        writeFileAtomically(path, bytes);
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGXFSZ;
}

} // namespace quillet::testing
