#include "platform/TerminationSignals.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quillet {

namespace {

volatile sig_atomic_t pipeToWrite = -1;

void onSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already says that a signal has come.
    [[maybe_unused]] const ssize_t written = ::write(pipeToWrite, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    read_ = FileDescriptor(ends[0]);
    write_ = FileDescriptor(ends[1]);
    pipeToWrite = write_.get();
    struct sigaction action = {};
    action.sa_handler = onSignal;
    // Reads and writes that a signal interrupts go on, as they would without it.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!write_.isOpen())
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    pipeToWrite = -1;
}

int TerminationSignals::take() {
    unsigned char bytes[16];
    const ssize_t count = ::read(read_.get(), bytes, sizeof bytes);
    if (count <= 0)
        return 0;
    // Signals that came together, as a desktop sends SIGTERM and SIGHUP, end the program once.
    while (::read(read_.get(), bytes + 1, sizeof bytes - 1) > 0) {
    }
    return bytes[0];
}

void TerminationSignals::endAtTheNextSignal() {
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &fallback, nullptr);
    unsigned char byte = 0;
    if (::read(read_.get(), &byte, 1) == 1)
        ::raise(byte);
}

} // namespace quillet
