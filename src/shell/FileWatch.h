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

    // What happened to the file since it was last known; the state found becomes the known one.
    Change check(const std::string& path);
    // Whether the file exists and differs from the known state, which stays as it is.
    bool changedSince(const std::string& path) const;

private:
    bool watching_ = false;
    std::optional<FileStamp> known_;
};

} // namespace quillet
