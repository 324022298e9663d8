#pragma once

#include "platform/Files.h"

#include <optional>
#include <string>

namespace quillet {

// Keeps the state of a document's file as its window last read or wrote it, so that a change by
// another program is noticed. Each change is reported once.
class FileWatch {
public:
    enum class Change { None, Modified, Deleted };

    // The file at path is as the window knows it now.
    void remember(const std::string& path);

    // What happened to the file since it was last known or asked about; the state found becomes
    // the known one.
    Change check(const std::string& path);
    // The file's state when it exists and differs from the known one, which stays as it is.
    std::optional<FileStamp> changeSince(const std::string& path) const;
    // The user has been asked about the change found by changeSince and kept the window's text:
    // check does not report that state again, while the known one stays for the next save.
    void answered(const FileStamp& change) { asked_ = change; }
    // The file's state as last read, written or reported; none before the first, or when the
    // file was gone.
    const std::optional<FileStamp>& known() const { return known_; }

private:
    bool watching_ = false;
    std::optional<FileStamp> known_;
    std::optional<FileStamp> asked_;
};

} // namespace quillet
