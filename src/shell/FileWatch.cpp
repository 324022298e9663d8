#include "shell/FileWatch.h"

namespace quillet {

void FileWatch::remember(const std::string& path) {
    watching_ = true;
    known_ = fileStamp(path);
}

FileWatch::Change FileWatch::check(const std::string& path) {
    if (!watching_)
        return Change::None;
    const std::optional<FileStamp> now = fileStamp(path);
    if (now == known_)
        return Change::None;
    known_ = now;
    return now ? Change::Modified : Change::Deleted;
}

bool FileWatch::changedSince(const std::string& path) const {
    if (!watching_)
        return false;
    const std::optional<FileStamp> now = fileStamp(path);
    return now && now != known_;
}

} // namespace quillet
