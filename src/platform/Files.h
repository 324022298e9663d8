#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// The length of a regular file, or nullopt when the path names no regular file.
std::optional<std::uintmax_t> regularFileSize(const std::string& path);

// The whole content of a regular file, or the error when it cannot be read in full: a missing or
// unreadable file (ENOENT for a missing one), a directory (EISDIR), or a file whose length changes
// while it is read (EIO).
Result<std::string> readWholeFile(const std::string& path);

// Replaces the file's content in one step: the bytes go to a new file in the same folder, which
// then takes the target's place, so a failed write leaves the old file as it was. The target's
// permissions (and owner, where allowed) are kept, and a symbolic link is written through to the
// file it points to. A device or a pipe is written in place, never replaced.
Result<> writeFileAtomically(const std::string& path, const std::string& bytes);

} // namespace quillet
