#pragma once

#include "platform/FileDescriptor.h"

#include <csignal>
#include <iterator>

namespace quillet {

// Turns SIGTERM, SIGHUP and SIGINT into bytes on a pipe that the event loop reads, so that the
// program ends in its own time instead of inside a signal handler, which may do nothing but
// write. One at a time: the handler writes to the pipe of the one that lives.
class TerminationSignals {
public:
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

    // Installs the handlers; the earlier ones come back when the object goes.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Readable when a signal has come.
    int descriptor() const { return read_.get(); }

    // The first signal waiting (0 when none). Signals that come after it are only noted, so that
    // the unsaved text can be kept before any of them ends the program.
    int take();
    // The text is kept: the three signals have their default action again, so that another one
    // ends the program at once while it is ending; one that came meanwhile ends it now.
    void endAtTheNextSignal();

private:
    FileDescriptor read_;
    FileDescriptor write_;
    struct sigaction previous_[std::size(kSignals)] = {};
};

} // namespace quillet
