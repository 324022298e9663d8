/*
 * Tells an outside change by comparing a fresh stamp with known_, the state taken as the window's,
 * and asked_, the last state reported or answered.
 */
#include "shell/FileWatch.h"

namespace quillet {

void FileWatch::remember(const std::string& path) {
    watching_ = true;
    known_ = fileStamp(path);
    asked_ = known_;
}

FileWatch::Change FileWatch::check(const std::string& path) {
    if (!watching_)
        return Change::None;
    const std::optional<FileStamp> now = fileStamp(path);
    if (now == known_ || now == asked_)
        return Change::None;
    // A missing file's empty stamp is stored too, so a deletion is reported once.
    known_ = now;
    asked_ = now;
    return now ? Change::Modified : Change::Deleted;
}

std::optional<FileStamp> FileWatch::changeSince(const std::string& path) const {
    if (!watching_)
        return std::nullopt;
    std::optional<FileStamp> now = fileStamp(path);
    return now != known_ ? now : std::nullopt;
}

} // namespace quillet
