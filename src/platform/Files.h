#pragma once

#include "platform/FileDescriptor.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// What tells one state of a file from another: its size, time of change and inode.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path (symbolic links followed), or nullopt when there is none.
std::optional<FileStamp> fileStamp(const std::string& path);

// The length of a regular file, or nullopt when the path names no regular file.
std::optional<std::uintmax_t> regularFileSize(const std::string& path);

// A regular file opened for reading. Anything else is refused without waiting: a missing file
// (ENOENT), a folder (EISDIR), a pipe, a socket or a device (EINVAL).
Result<FileDescriptor> openRegularFile(const std::string& path);

// Why openRegularFile refused a file, as a user is told it.
std::string notReadBecause(const SystemError& error);
// Why the file cannot be read, as a user is told it, or "" when it can be opened for reading.
std::string unreadableReason(const std::string& path);

// The whole content of a regular file, or the error when it cannot be read in full: a missing or
// unreadable file (ENOENT for a missing one), what openRegularFile refuses, or a file whose length
// changes while it is read (EIO). A file longer than `largest` bytes is refused before anything is
// read (EFBIG).
Result<std::string>
readWholeFile(const std::string& path,
              std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

// The first `most` bytes of a regular file, or all of a shorter one, with the refusals of
// readWholeFile but for the length: what follows is never read.
Result<std::string> readFileStart(const std::string& path, std::size_t most);

// The content of a regular file a block at a time, with the refusals of readWholeFile: sized is
// told the file's length before the first block, and take each block in turn. Either stops the
// read by returning false (ECANCELED).
Result<> readFileInBlocks(const std::string& path, std::uintmax_t largest,
                          const std::function<bool(std::uintmax_t)>& sized,
                          const std::function<bool(std::string_view)>& take);

// Who may read a file that is written: Shared leaves an existing file's permissions and gives a
// new one what the umask allows; Private gives the file that takes the old one's place to its
// user alone (0600).
enum class FileAccess { Shared, Private };

// Replaces the file's content in one step: the bytes go to a new file in the same folder, which
// then takes the target's place, so a failed write leaves the old file as it was. The target's
// owner is kept where allowed, and a symbolic link is written through to the file it points to,
// unless another user put it in a folder others may write (EACCES). A device or a pipe is
// written in place, never replaced. A file with more than one name (hard links), and one in a
// folder where no new file can be made, is written in place too, all its names kept: a copy of
// its old content waits in keptCopyFolder() until the write has worked, and is put back when it
// fails. Every save is recorded there while it runs (see SaveRecord), so that the next start
// cleans up after one that a kill cut short.
Result<> writeFileAtomically(const std::string& path, const std::string& bytes,
                             FileAccess access = FileAccess::Shared);

// Writes the bytes over the file's own content, its length set to theirs, made durable: every
// name of the file sees them, and a write cut short leaves old and new bytes mixed.
Result<> overwriteFile(const std::string& path, std::string_view bytes);

// The folder where the old content of a file written in place is kept meanwhile: the one the
// program's paths chose, set at start-up (the system's temporary folder until then).
void keepCopiesIn(std::string folder);
std::string keptCopyFolder();

} // namespace quillet
