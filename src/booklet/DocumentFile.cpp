/*
 * Reads a document's bytes through one owned descriptor, handing failures back to the caller as
 * error results.
 */
#include "booklet/DocumentFile.h"

#include "platform/Files.h"

namespace quillet {

Result<> DocumentFile::open(const std::string& path) {
    Result<FileDescriptor> fd = openRegularFile(path);
    if (!fd)
        return fd.error();
    // Assigned only after a successful open, so a failed one leaves fd_ as it was.
    fd_ = std::move(*fd);
    return {};
}

Result<std::size_t> DocumentFile::read(char* buffer, std::size_t size) {
    return fd_.readUpTo(buffer, size);
}

Result<std::size_t> DocumentFile::readAt(std::int64_t offset, char* buffer, std::size_t size) {
    return fd_.readAt(offset, buffer, size);
}

} // namespace quillet
