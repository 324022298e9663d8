#pragma once

#include "platform/FileDescriptor.h"
#include "platform/Result.h"

#include <string>
#include <vector>

namespace quillet {

// The unsaved text of a document window as a recovery file keeps it.
struct RecoveredText {
    std::string caption;
    std::string filePath;
    std::string text;
    bool operator==(const RecoveredText&) const = default;
};

// A text that a program which is no longer running left, and the file that holds it.
struct LeftOverText {
    RecoveredText text;
    std::string file;
};

// What the user and standard error are told when a text cannot be kept.
std::string cannotKeepMessage(const SystemError& error);

// Recovery files: the text of each changed document window, written while the program runs so
// that a program that did not end normally leaves its unsaved text behind. Each running program
// holds the lock of its own lock file; the files of a program whose lock is free are left over.
class RecoveryStore {
public:
    // Makes the folder, readable by the user alone, when needed and takes this program's lock in
    // it.
    explicit RecoveryStore(std::string folder);

    // Replaces the slot's recovery file in one step. Without this program's lock no other
    // program would ever offer the file, so a lock that could not be taken yet is taken first.
    Result<> write(int slot, const RecoveredText& text);
    void remove(int slot);
    // The normal end: every recovery file of this program and its lock file go.
    void removeAll();

    // The texts left by programs that are no longer running.
    std::vector<LeftOverText> leftOver() const;
    // Removes a text that leftOver found, once it has been restored or refused, and its
    // program's lock file with its last text.
    void discard(const LeftOverText& left) const;

private:
    Result<> holdLock();
    std::string fileFor(int slot) const;
    // The lock files of programs no longer running, their owners' numbers.
    std::vector<std::string> deadOwners() const;
    void removeLocksWithoutTexts() const;
    // Removes the owner's recovery files and its lock file.
    void removeFilesOf(const std::string& owner) const;

    std::string folder_;
    std::string owner_;
    FileDescriptor lock_;
};

} // namespace quillet
