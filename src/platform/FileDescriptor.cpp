/*
 * Owns one POSIX descriptor, with -1 standing for none, and writes to it in loops that carry on
 * after partial writes and EINTR.
 */
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace quillet {

FileDescriptor::~FileDescriptor() {
    // The result is dropped here, so a caller that must know of a failed close calls close()
    // itself first.
    close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor and leave the object empty.
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Result<> FileDescriptor::writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // EAGAIN ends up here too, so a non-blocking descriptor that is full makes this call
            // fail.
            return lastSystemError();
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

Result<std::size_t> FileDescriptor::writeAvailable(std::string_view bytes) const {
    std::size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t written = ::write(fd_, bytes.data() + total, bytes.size() - total);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // A full descriptor is no error: if it takes 4 of 10 bytes, 4 is returned and the
            // caller still has the other 6 to send.
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            return lastSystemError();
        }
        total += static_cast<std::size_t>(written);
    }
    return total;
}

Result<> FileDescriptor::close() {
    if (fd_ < 0)
        return {};
    // The descriptor is gone whatever close reports, so it is never closed twice.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        return lastSystemError();
    return {};
}

} // namespace quillet
