#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillet {

// A file opened for reading bytes, closed with the object at the latest.
class DocumentFile {
public:
    DocumentFile() = default;
    ~DocumentFile() { close(); }
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    // Returns 0, or the system's error number (errno).
    int open(const std::string& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // Reads up to size bytes from where the last read ended into buffer; got is 0 at the end.
    int read(char* buffer, std::size_t size, std::size_t& got);
    // Reads size bytes at offset into buffer, fewer only at the end of the file.
    int readAt(std::int64_t offset, char* buffer, std::size_t size, std::size_t& got);

private:
    int fd_ = -1;
};

} // namespace quillet
