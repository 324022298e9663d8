/*
 * Turns system error numbers into the job's own codes, and those codes into the text of the error
 * box. forFile() and forPort() first settle the cases that the system's number alone cannot tell
 * apart, then fall back on the plain lookup in fromSystem().
 */
#include "booklet/JobErrors.h"

#include <cerrno>
#include <filesystem>
#include <map>

namespace quillet {

namespace {

// Several system errors can share a code. Codes 53, 67 and 75 have no text in messagesByCode(), so
// they are shown by number.
const std::map<int, int>& codesBySystemError() {
    static const std::map<int, int> codes = {
        {EBADF, 52},  {ENAMETOOLONG, 52}, {ENOENT, 53},  {EMFILE, 67}, {ENFILE, 67},
        {EACCES, 75}, {EPERM, 75},        {EROFS, 75},   {EISDIR, 75}, {ENOSPC, 61},
        {EDQUOT, 61}, {EIO, 57},          {EPIPE, 57},   {ENODEV, 68}, {ENXIO, 68},
        {EBUSY, 68},  {ENOMEDIUM, 71},    {ENOTDIR, 76}, {ELOOP, 76},
    };
    return codes;
}

const std::map<int, std::string>& messagesByCode() {
    static const std::map<int, std::string> messages = {
        {52, "That filename is illegal."},
        {54, "Can't open your file for that type of access."},
        {55, "This file is already open."},
        {57, "Device Input/Output Error (Check Printer!)."},
        {61, "Disk is full."},
        {62, "This file has a nonstandard end-of-file marker\r\n"
             "or an attempt was made to read beyond the end-\r\n"
             "of-file marker."},
        {64, "That filename is illegal."},
        {68, "Device is unavailable."},
        {71, "Insert a disk in the drive and close the door."},
        {76, "That path doesn't exist."},
        {482, "Printer error."},
    };
    return messages;
}

// A bare file name has no folder part and never counts as missing its folder. The error_code form
// keeps is_directory() from throwing; a folder that can't be examined counts as missing.
bool folderMissing(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    return !folder.empty() && !std::filesystem::is_directory(folder, ignored);
}

} // namespace

int errorCode(int systemError) {
    const auto found = codesBySystemError().find(systemError);
    return found == codesBySystemError().end() ? 0 : found->second;
}

JobError JobError::fromSystem(int error) {
    return JobError{errorCode(error), error};
}

JobError JobError::forFile(int error, const std::string& path) {
    if (path.empty())
        return JobError{kBadFileName, error};
    // ENOENT can mean either a missing file or a missing folder. Only the folder gives 76; a
    // missing file in an existing folder gives 53.
    if (error == ENOENT && folderMissing(path))
        return JobError{kPathNotFound, error};
    return fromSystem(error);
}

JobError JobError::forPort(int error) {
    // A port file that is missing is made, so only a missing folder leaves nothing to open.
    if (error == ENOENT)
        return JobError{kPathNotFound, error};
    return fromSystem(error);
}

std::string errorMessage(const JobError& error) {
    // A code of 0 finds no text, so number() supplies the system's own value instead.
    const auto found = messagesByCode().find(error.code);
    const std::string text = found != messagesByCode().end()
                                 ? found->second
                                 : "Error number " + (" " + std::to_string(error.number()));
    return "*** Error ***\r\n" + text;
}

} // namespace quillet
