#include "platform/FilePrinterPort.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

constexpr const char* kDefaultDevice = "/dev/lp0";

const char* configuredPort() {
    const char* configured = std::getenv("QUILLET_LPT1");
    return configured && *configured ? configured : nullptr;
}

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
    FilePortStream(int fd, bool pipe) : fd_(fd), pipe_(pipe) {}
    ~FilePortStream() override { close(); }

    int write(std::string_view bytes) override {
        if (!pipe_)
            return writeAll(bytes);
        SigpipeHeld held;
        return writeAll(bytes);
    }

    int close() override {
        if (fd_ < 0)
            return 0;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return 0;
    }

    int fd_;
    bool pipe_;
};

} // namespace

std::string FilePrinterPort::devicePath(const std::string& port) {
    if (port == "LPT1") {
        const char* configured = configuredPort();
        return configured ? configured : kDefaultDevice;
    }
    return port;
}

std::unique_ptr<PortStream> FilePrinterPort::open(const std::string& port, int& error) {
    // A file named by QUILLET_LPT1 captures the job; the default device is never created.
    return openPath(devicePath(port), port == "LPT1" && configuredPort(), error);
}

std::unique_ptr<PortStream> FilePrinterPort::openPath(const std::string& path, bool capture,
                                                      int& error) {
    const int flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | (capture ? O_CREAT | O_TRUNC : 0);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        error = errno == ENOENT && !capture ? ENODEV : errno;
        return nullptr;
    }
    // Once open, writes wait for the reader or the printer as a plain file's do.
    struct stat info {};
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || ::fstat(fd, &info) != 0) {
        error = errno;
        ::close(fd);
        return nullptr;
    }
    error = 0;
    return std::make_unique<FilePortStream>(fd, S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

} // namespace quillet
