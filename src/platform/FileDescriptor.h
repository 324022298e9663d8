#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillet {

// An open file descriptor, closed when the object goes unless it was closed or released first.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

    // Writes every byte, going on after an interrupted or partial write.
    Result<> writeAll(std::string_view bytes) const;
    // Writes what a non-blocking descriptor takes now, without waiting; returns how many bytes.
    Result<std::size_t> writeAvailable(std::string_view bytes) const;
    // Reads until the room is full or the file ends, going on after an interrupted or partial
    // read; returns how many bytes came.
    Result<std::size_t> readUpTo(char* room, std::size_t bytes) const;
    // The same from the offset, leaving the file's position where it was.
    Result<std::size_t> readAt(std::int64_t offset, char* room, std::size_t bytes) const;
    // Closes it now, so a failure of the close can be reported; closing a closed one does nothing.
    Result<> close();

private:
    int fd_ = -1;
};

} // namespace quillet
