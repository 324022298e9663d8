#include "booklet/DocumentFile.h"

#include "platform/Files.h"

#include <cerrno>
#include <unistd.h>

namespace quillet {

Result<> DocumentFile::open(const std::string& path) {
    Result<FileDescriptor> fd = openRegularFile(path);
    if (!fd)
        return fd.error();
    fd_ = std::move(*fd);
    return {};
}

Result<std::size_t> DocumentFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_.get(), buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            return lastSystemError();
    }
}

Result<std::size_t> DocumentFile::readAt(std::int64_t offset, char* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n =
            ::pread(fd_.get(), buffer + got, size - got, static_cast<off_t>(offset) + got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastSystemError();
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

} // namespace quillet
