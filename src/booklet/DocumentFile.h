#pragma once

#include "platform/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillet {

// A file opened for reading bytes, closed with the object at the latest.
class DocumentFile {
public:
    Result<> open(const std::string& path);
    void close() { fd_.close(); }
    bool isOpen() const { return fd_.isOpen(); }

    // Reads size bytes from where the last read ended into buffer, fewer only at the end.
    Result<std::size_t> read(char* buffer, std::size_t size);
    // Reads size bytes at offset into buffer, fewer only at the end of the file.
    Result<std::size_t> readAt(std::int64_t offset, char* buffer, std::size_t size);

private:
    FileDescriptor fd_;
};

} // namespace quillet
