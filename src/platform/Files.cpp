#include "platform/Files.h"

#include "platform/FileDescriptor.h"
#include "platform/PathSafety.h"
#include "platform/SaveRecord.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

// The file a write to path really replaces: symbolic links are followed to their target, but not
// one that another user put in a folder others may write.
Result<fs::path> resolveTarget(const std::string& path) {
    std::error_code error;
    fs::path target = path;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, error); ++hops) {
        if (const Result<int> guarded = flagsAgainstPlantedLinks(target.string()); !guarded)
            return guarded.error();
        const fs::path link = fs::read_symlink(target, error);
        if (error)
            break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

// Gives the replacement the old file's owner and group. Only the superuser may give a file away,
// so for anyone else this can fail, and the writer owns the file as any file it makes.
bool keepOwner(int fd, const struct stat& old) {
    return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

// A device or a pipe cannot be replaced by another file, so it takes the bytes itself. It is
// opened without waiting, so a pipe that nobody reads fails instead of hanging the program.
Result<> writeInPlace(const fs::path& target, const std::string& bytes) {
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return lastSystemError();
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return lastSystemError();
    const Result<> written = fd.writeAll(bytes);
    const Result<> closed = fd.close();
    return written ? closed : written;
}

// Makes what was written to the file durable and closes it; the first failure is the result.
Result<> syncAndClose(FileDescriptor& fd, Result<> written) {
    if (written && ::fsync(fd.get()) != 0)
        written = lastSystemError();
    if (const Result<> closed = fd.close(); written && !closed)
        written = closed;
    return written;
}

// Writes into the file itself, so every name of it sees the new text; its old content is kept
// in a record until the write has worked, and written back when it fails. When even that fails
// the record stays, and the next start offers the old text back.
Result<> writeKeepingCopy(const fs::path& target, const std::string& bytes) {
    Result<std::string> old = readWholeFile(target);
    if (!old)
        return old.error();
    Result<SaveRecord> record = SaveRecord::keepingCopy(target.string(), *old, bytes);
    if (!record)
        return record.error();
    const Result<> written = overwriteFile(target.string(), bytes);
    if (written || overwriteFile(target.string(), *old))
        record->finish();
    return written;
}

// The new file beside the target, recorded as a save under way so that a kill leaves nothing
// that the next start does not clean up. The record is a comfort, not a need: without the
// kept-copy folder the save goes on without one.
struct FileBeside {
    FileDescriptor fd;
    std::string path;
    std::optional<SaveRecord> record;
};

Result<FileBeside> makeFileBeside(const fs::path& target) {
    FileBeside made;
    if (Result<SaveRecord> record = SaveRecord::besideTarget(target.string(), made.fd)) {
        made.path = record->temporary();
        made.record = std::move(*record);
        return made;
    }
    made.path = temporaryBeside(target.string(), "XXXXXX");
    made.fd = FileDescriptor(::mkostemp(made.path.data(), O_CLOEXEC));
    if (!made.fd.isOpen())
        return lastSystemError();
    return made;
}

} // namespace

namespace {

std::string& keptCopies() {
    static std::string folder = [] {
        std::error_code error;
        const fs::path temporary = fs::temp_directory_path(error);
        return ((error ? fs::path("/tmp") : temporary) / "Quillet").string();
    }();
    return folder;
}

} // namespace

void keepCopiesIn(std::string folder) {
    keptCopies() = std::move(folder);
}

std::string keptCopyFolder() {
    return keptCopies();
}

Result<> overwriteFile(const std::string& path, std::string_view bytes) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return lastSystemError();
    Result<> written = fd.writeAll(bytes);
    if (written && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0)
        written = lastSystemError();
    return syncAndClose(fd, written);
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileStamp{
        static_cast<std::uintmax_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
        static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino)};
}

std::optional<std::uintmax_t> regularFileSize(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uintmax_t>(info.st_size);
}

namespace {

SystemError notARegularFile(mode_t mode) {
    return SystemError{S_ISDIR(mode) ? EISDIR : EINVAL};
}

} // namespace

// The path is looked at before it is opened, so a pipe never makes the open wait for a writer
// and a device is never woken; the open itself waits for nothing either, in case the path was
// replaced by one of them in between.
Result<FileDescriptor> openRegularFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return lastSystemError();
    if (!S_ISREG(info.st_mode))
        return notARegularFile(info.st_mode);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return lastSystemError();
    if (::fstat(fd.get(), &info) != 0)
        return lastSystemError();
    if (!S_ISREG(info.st_mode))
        return notARegularFile(info.st_mode);
    return fd;
}

std::string notReadBecause(const SystemError& error) {
    return error.number == EINVAL || error.number == EISDIR ? "it is not a regular file"
                                                            : error.description();
}

std::string unreadableReason(const std::string& path) {
    const Result<FileDescriptor> file = openRegularFile(path);
    return file ? std::string() : notReadBecause(file.error());
}

namespace {

struct OpenedFile {
    FileDescriptor fd;
    std::uintmax_t size = 0;
};

// A regular file opened for reading, its length checked against the largest taken.
Result<OpenedFile> openToRead(const std::string& path, std::uintmax_t largest) {
    Result<FileDescriptor> fd = openRegularFile(path);
    if (!fd)
        return fd.error();
    struct stat info {};
    if (::fstat(fd->get(), &info) != 0)
        return lastSystemError();
    if (static_cast<std::uintmax_t>(info.st_size) > largest)
        return SystemError{EFBIG};
    return OpenedFile{std::move(*fd), static_cast<std::uintmax_t>(info.st_size)};
}

} // namespace

Result<std::string> readWholeFile(const std::string& path, std::uintmax_t largest) {
    Result<OpenedFile> file = openToRead(path, largest);
    if (!file)
        return file.error();
    // One byte more than expected is asked for, so a file that grew is noticed; the room for it
    // is made at once, since growing the string later would copy the whole text.
    std::string bytes(static_cast<size_t>(file->size) + 1, '\0');
    const Result<size_t> filled = file->fd.readUpTo(bytes.data(), bytes.size());
    if (!filled)
        return filled.error();
    if (*filled != file->size)
        return SystemError{EIO};
    bytes.resize(*filled);
    return bytes;
}

Result<std::string> readFileStart(const std::string& path, std::size_t most) {
    Result<OpenedFile> file = openToRead(path, std::numeric_limits<std::uintmax_t>::max());
    if (!file)
        return file.error();
    std::string bytes(static_cast<size_t>(std::min<std::uintmax_t>(file->size, most)), '\0');
    const Result<size_t> filled = file->fd.readUpTo(bytes.data(), bytes.size());
    if (!filled)
        return filled.error();
    bytes.resize(*filled);
    return bytes;
}

Result<> readFileInBlocks(const std::string& path, std::uintmax_t largest,
                          const std::function<bool(std::uintmax_t)>& sized,
                          const std::function<bool(std::string_view)>& take) {
    Result<OpenedFile> file = openToRead(path, largest);
    if (!file)
        return file.error();
    if (!sized(file->size))
        return SystemError{ECANCELED};
    // One buffer, used again for every block, stays in the processor's cache; reading the whole
    // file first would fill and then copy fresh memory the size of the file.
    constexpr size_t kBlock = 1 << 20;
    const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
    std::uintmax_t total = 0;
    while (true) {
        // Never more than one byte past the expected end, which tells a file that grew.
        const auto wanted =
            static_cast<size_t>(std::min<std::uintmax_t>(kBlock, file->size + 1 - total));
        const Result<size_t> got = file->fd.readUpTo(block.get(), wanted);
        if (!got)
            return got.error();
        total += *got;
        if (total > file->size)
            return SystemError{EIO};
        if (*got > 0 && !take(std::string_view(block.get(), *got)))
            return SystemError{ECANCELED};
        if (*got < wanted)
            break;
    }
    if (total != file->size)
        return SystemError{EIO};
    return {};
}

Result<> writeFileAtomically(const std::string& path, const std::string& bytes, FileAccess access) {
    const Result<fs::path> resolved = resolveTarget(path);
    if (!resolved)
        return resolved.error();
    const fs::path& target = *resolved;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return SystemError{EISDIR};
    if (exists && !S_ISREG(existing.st_mode))
        return writeInPlace(target, bytes);
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return lastSystemError();
    if (exists && existing.st_nlink > 1)
        return writeKeepingCopy(target, bytes);

    Result<FileBeside> beside = makeFileBeside(target);
    if (!beside) {
        if (exists &&
            (beside.error() == SystemError{EACCES} || beside.error() == SystemError{EPERM}))
            return writeKeepingCopy(target, bytes);
        return beside.error();
    }
    FileDescriptor& fd = beside->fd;
    const std::string& temporary = beside->path;
    const mode_t mode = access == FileAccess::Private ? S_IRUSR | S_IWUSR
                        : exists                      ? (existing.st_mode & 07777)
                                                      : [] {
                                       const mode_t mask = ::umask(0);
                                       ::umask(mask);
                                       return static_cast<mode_t>(0666 & ~mask);
                                   }();
    if (exists)
        keepOwner(fd.get(), existing);
    Result<> written =
        syncAndClose(fd, ::fchmod(fd.get(), mode) != 0 ? lastSystemError() : fd.writeAll(bytes));
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0)
        written = lastSystemError();
    if (!written)
        ::unlink(temporary.c_str());
    if (beside->record)
        beside->record->finish();
    return written;
}

} // namespace quillet
