/*
 * Compares owners and mode bits with the effective user to keep other users of the system out of
 * files and folders. Folders are created closed or narrowed, and open files are narrowed through
 * their descriptor. A path about to be opened gets extra open flags or a refusal, which the caller
 * has to apply before its own open.
 */
#include "platform/PathSafety.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivate = S_IRWXU;

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent, so the current folder stands for it.
    return parent.empty() ? std::string(".") : parent.string();
}

} // namespace

Result<> makePrivateFolder(const std::string& folder) {
    const fs::path path(folder);
    if (path.has_parent_path() && path.parent_path() != path) {
        struct stat parent {};
        if (::stat(path.parent_path().c_str(), &parent) != 0) {
            if (const Result<> made = makePrivateFolder(path.parent_path().string()); !made)
                return made;
        }
    }
    if (::mkdir(folder.c_str(), kPrivate) != 0 && errno != EEXIST)
        return lastSystemError();
    struct stat info {};
    // lstat sees a link at this name as a link; stat would follow it, and the chmod below would
    // then change the link's target.
    if (::lstat(folder.c_str(), &info) != 0)
        return lastSystemError();
    if (!S_ISDIR(info.st_mode))
        return SystemError{ENOTDIR};
    if (info.st_uid != ::geteuid())
        return SystemError{EPERM};
    // The mode is set whether the folder is new or not: mkdir's is narrowed by the umask only.
    if ((info.st_mode & 07777) != kPrivate && ::chmod(folder.c_str(), kPrivate) != 0)
        return lastSystemError();
    return {};
}

bool isPrivateFolder(const std::string& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

void narrowToUser(int fd) {
    struct stat info {};
    // Only the owner's bits are kept: 0644 becomes 0600.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, info.st_mode & S_IRWXU);
}

Result<int> flagsAgainstPlantedLinks(const std::string& path) {
    struct stat folder {};
    if (::stat(folderOf(path).c_str(), &folder) != 0 || (folder.st_mode & S_IWOTH) == 0)
        return 0;
    struct stat entry {};
    // A name that does not exist yet also gets O_NOFOLLOW, since a link could appear before the
    // open.
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return O_NOFOLLOW;
    if (entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid)
        return SystemError{EACCES};
    // An accepted link must be followed, and O_NOFOLLOW would make the open fail.
    return 0;
}

} // namespace quillet
