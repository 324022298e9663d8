#include "platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace quillet {
namespace {

// Runs the body in a child process; how the child ended, as waitpid reports it.
template <class Body> int statusOfChild(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// The first signal is only noted, for the event loop to take; once the text is kept, the next
// one of the three ends the program at once, as the default action does.
TEST(TerminationSignals, TheFirstSignalWaitsToBeTakenAndTheNextEndsTheProgram) {
    const int signals[] = {SIGTERM, SIGHUP, SIGINT};
    for (const int first : signals)
        for (const int second : signals) {
            SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
            const int status = statusOfChild([first, second] {
                TerminationSignals termination;
                ::raise(first);
                if (termination.take() != first || termination.take() != 0)
                    ::_exit(1);
                termination.endAtTheNextSignal();
                ::raise(second);
                ::_exit(2);
            });
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == second)
                << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
}

// A storm of signals: the ones that come while the text is being kept wait for it, then the
// first of them ends the program.
TEST(TerminationSignals, ASignalWhileTheTextIsKeptEndsTheProgramOnceItIsKept) {
    int kept[2];
    ASSERT_EQ(::pipe(kept), 0);
    const int status = statusOfChild([&kept] {
        TerminationSignals termination;
        ::raise(SIGTERM);
        if (termination.take() != SIGTERM)
            ::_exit(1);
        ::raise(SIGHUP);
        const char done = 1;
        if (::write(kept[1], &done, 1) != 1)
            ::_exit(1);
        termination.endAtTheNextSignal();
        ::_exit(2);
    });
    ::close(kept[1]);
    char done = 0;
    EXPECT_EQ(::read(kept[0], &done, 1), 1) << "the text was kept";
    ::close(kept[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP)
        << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

// A desktop sends SIGTERM and SIGHUP together: the program ends once, by the first.
TEST(TerminationSignals, SignalsThatCameTogetherAreTakenAsOne) {
    const int status = statusOfChild([] {
        TerminationSignals termination;
        ::raise(SIGTERM);
        ::raise(SIGHUP);
        ::_exit(termination.take() == SIGTERM && termination.take() == 0 ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(TerminationSignals, NothingIsTakenBeforeASignal) {
    const int status = statusOfChild([] {
        TerminationSignals termination;
        ::_exit(termination.take() == 0 ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace quillet
