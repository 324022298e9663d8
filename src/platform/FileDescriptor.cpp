/*
 * Owns one POSIX descriptor and wraps its reads, writes and close in loops that retry when a
 * signal interrupts the call. A descriptor of -1 means nothing is owned, and both moving and
 * closing leave that value behind. The two reading methods share one loop and differ only in the
 * system call they hand it.
 */
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace quillet {

// A failure of the close is dropped here, so a caller who needs to know of it calls close() first.
FileDescriptor::~FileDescriptor() {
    close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor it is meant to keep.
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
            return lastSystemError();
        }
        // A write may take only part: after 3 of 10 bytes the next round offers the remaining 7.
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
            // The descriptor is full for now, which is no error; the count so far goes back, 0 if
            // nothing was taken.
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            return lastSystemError();
        }
        total += static_cast<std::size_t>(written);
    }
    return total;
}

namespace {

// Fills the room by reads of the rest, each given how many bytes came so far.
template <class ReadMore>
Result<std::size_t> readUntilFull(char* room, std::size_t bytes, ReadMore readMore) {
    std::size_t filled = 0;
    while (filled < bytes) {
        const ssize_t got = readMore(room + filled, bytes - filled, filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return lastSystemError();
        }
        // A read of zero bytes is the end of the file, so a count below the room's size is a
        // success.
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

} // namespace

Result<std::size_t> FileDescriptor::readUpTo(char* room, std::size_t bytes) const {
    return readUntilFull(room, bytes, [this](char* rest, std::size_t size, std::size_t) {
        return ::read(fd_, rest, size);
    });
}

Result<std::size_t> FileDescriptor::readAt(std::int64_t offset, char* room,
                                           std::size_t bytes) const {
    return readUntilFull(
        room, bytes, [this, offset](char* rest, std::size_t size, std::size_t done) {
            // pread leaves the file position alone, so each round adds what has already come:
            // offset 100 with 40 bytes done reads on from 140.
            return ::pread(fd_, rest, size,
                           static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        });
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
