#include "platform/FilePrinterPort.h"

#include "platform/FileDescriptor.h"
#include "platform/PathSafety.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <utility>

namespace quillet {

namespace {

// A write to a pipe whose reader has gone raises SIGPIPE, which would end the program; while this
// lives the signal is held back and swallowed, so the write reports EPIPE instead.
class SigpipeHeld {
public:
    SigpipeHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeHeld() {
        if (!alreadyPending_) {
            const timespec noWait{};
            sigtimedwait(&pipe_, nullptr, &noWait);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

private:
    sigset_t pipe_;
    sigset_t previous_;
    bool alreadyPending_ = false;
};

class FilePortStream : public PortStream {
public:
    FilePortStream(FileDescriptor fd, bool pipe) : fd_(std::move(fd)), pipe_(pipe) {}

    Result<std::size_t> write(std::string_view bytes) override {
        if (!pipe_)
            return fd_.writeAvailable(bytes);
        SigpipeHeld held;
        return fd_.writeAvailable(bytes);
    }

    int readyDescriptor() const override { return fd_.get(); }

    Result<> close() override { return fd_.close(); }

private:
    FileDescriptor fd_;
    bool pipe_;
};

} // namespace

Result<std::unique_ptr<PortStream>> FilePrinterPort::open(const PrinterDevice& device) {
    return openPath(device.path, device.capture);
}

Result<std::unique_ptr<PortStream>> FilePrinterPort::openPath(const std::string& path,
                                                              bool capture) {
    const Result<int> guarded = flagsAgainstPlantedLinks(path);
    if (!guarded)
        return guarded.error();
    const int flags =
        O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | *guarded | (capture ? O_CREAT | O_TRUNC : 0);
    FileDescriptor fd(::open(path.c_str(), flags, 0666));
    if (!fd.isOpen())
        return SystemError{errno == ENOENT && !capture ? ENODEV : errno};
    // The descriptor stays non-blocking: a busy printer or a reader that stops must never hold
    // the program in a write.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return lastSystemError();
    const bool pipe = S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
    return std::unique_ptr<PortStream>(std::make_unique<FilePortStream>(std::move(fd), pipe));
}

} // namespace quillet
