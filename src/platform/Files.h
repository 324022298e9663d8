#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// The length of a regular file, or nullopt when the path names no regular file.
std::optional<std::uintmax_t> regularFileSize(const std::string& path);

// The whole content of a regular file, or nullopt when it cannot be read in full: a missing or
// unreadable file, a directory, or a file whose length changes while it is read. error, when
// given, receives the system's error number (ENOENT for a missing file).
std::optional<std::string> readWholeFile(const std::string& path, int* error = nullptr);

// The system's description of an error number.
std::string describeError(int error);

// Replaces the file's content in one step: the bytes go to a new file in the same folder, which
// then takes the target's place, so a failed write leaves the old file as it was. The target's
// permissions (and owner, where allowed) are kept, and a symbolic link is written through to the
// file it points to. A device or a pipe is written in place, never replaced.
// Returns "" on success, else the system's description of the error.
std::string writeFileAtomically(const std::string& path, const std::string& bytes);

} // namespace quillet
