#include "platform/FilePrinterPort.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace quillet {

namespace {

class FilePortStream : public PortStream {
public:
    explicit FilePortStream(int fd) : fd_(fd) {}
    ~FilePortStream() override { close(); }

    int write(std::string_view bytes) override {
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

    int close() override {
        if (fd_ < 0)
            return 0;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

} // namespace

std::string FilePrinterPort::devicePath(const std::string& port) {
    if (port == "LPT1") {
        const char* configured = std::getenv("QUILLET_LPT1");
        return configured && *configured ? configured : "/dev/lp0";
    }
    return port;
}

std::unique_ptr<PortStream> FilePrinterPort::open(const std::string& port, int& error) {
    const std::string path = devicePath(port);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    error = 0;
    return std::make_unique<FilePortStream>(fd);
}

} // namespace quillet
