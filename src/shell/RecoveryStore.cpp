#include "shell/RecoveryStore.h"

#include "platform/Files.h"
#include "platform/LengthFields.h"
#include "platform/PathSafety.h"
#include "shell/FileModule.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "Quillet recovery\n";
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::string_view kTextSuffix = ".rec";
// A text no window could have held, with room for its caption and path: a longer file is damage.
constexpr std::uintmax_t kLargestFile = kLargestDocument + 2 * 65536;

// A file name of the kind the suffix marks, with an owner before it.
bool hasSuffix(const std::string& name, std::string_view suffix) {
    return name.size() > suffix.size() && name.ends_with(suffix);
}

} // namespace

std::string cannotKeepMessage(const SystemError& error) {
    return "Unsaved text cannot be kept for recovery: " + error.description();
}

// The start time tells this program from one that died with the same process number, whose
// files would otherwise be taken for this one's and removed.
RecoveryStore::RecoveryStore(std::string folder)
    : folder_(std::move(folder)),
      owner_(std::to_string(::getpid()) + "_" +
             std::to_string(std::chrono::system_clock::now().time_since_epoch().count())) {
    // A folder that cannot be made now is tried again, and reported, at the first write.
    holdLock();
    removeLocksWithoutTexts();
}

// A program that a signal ended with nothing to keep leaves its lock file alone.
void RecoveryStore::removeLocksWithoutTexts() const {
    std::vector<std::string> owners = deadOwners();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (hasSuffix(name, kTextSuffix))
            std::erase(owners, name.substr(0, name.find('-')));
    }
    for (const std::string& owner : owners)
        fs::remove(fs::path(folder_) / (owner + std::string(kLockSuffix)), error);
}

Result<> RecoveryStore::holdLock() {
    if (lock_.isOpen())
        return {};
    // Unsaved text is no one else's to read.
    if (const Result<> made = makePrivateFolder(folder_); !made)
        return made;
    const std::string lockPath = (fs::path(folder_) / (owner_ + std::string(kLockSuffix))).string();
    // Another program's start removes a lock file that no one holds and no text needs, as this
    // one's is between its making and its lock; it is made again then.
    for (int tried = 0; tried < 3; ++tried) {
        FileDescriptor lock(
            ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
        if (!lock.isOpen() || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            const SystemError failure = lastSystemError();
            ::unlink(lockPath.c_str());
            return failure;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(lock.get(), &held) == 0 && ::stat(lockPath.c_str(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev) {
            lock_ = std::move(lock);
            return {};
        }
    }
    return SystemError{EAGAIN};
}

std::string RecoveryStore::fileFor(int slot) const {
    // The owner is digits and an underscore, so the first "-" ends it; leftOver relies on this to
    // get the owner back from a name.
    return (fs::path(folder_) / (owner_ + "-" + std::to_string(slot) + std::string(kTextSuffix)))
        .string();
}

Result<> RecoveryStore::write(int slot, const RecoveredText& text) {
    if (const Result<> locked = holdLock(); !locked)
        return locked;
    std::string bytes;
    bytes.reserve(kMagic.size() + text.caption.size() + text.filePath.size() + text.text.size() +
                  48);
    bytes += kMagic;
    appendField(bytes, text.caption);
    appendField(bytes, text.filePath);
    bytes += text.text;
    return writeFileAtomically(fileFor(slot), bytes, FileAccess::Private);
}

void RecoveryStore::remove(int slot) {
    ::unlink(fileFor(slot).c_str());
}

// Belongs after the last write: a text written later would have no lock file beside it, and
// deadOwners finds owners by their lock files.
void RecoveryStore::removeAll() {
    removeFilesOf(owner_);
}

void RecoveryStore::removeFilesOf(const std::string& owner) const {
    // The "-" keeps owner 12_5 from matching the files of 12_50.
    const std::string prefix = owner + "-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(kTextSuffix))
            fs::remove(entry.path(), error);
    }
    // The lock file goes last, so that if the removal is cut short the owner is still found and
    // the rest can be removed later.
    fs::remove(fs::path(folder_) / (owner + std::string(kLockSuffix)), error);
}

std::vector<std::string> RecoveryStore::deadOwners() const {
    std::vector<std::string> owners;
    // Texts in a folder others could have written are no one's to offer or remove.
    if (!isPrivateFolder(folder_))
        return owners;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (!hasSuffix(name, kLockSuffix))
            continue;
        const std::string owner = name.substr(0, name.size() - kLockSuffix.size());
        if (owner == owner_)
            continue;
        // A running program holds its lock; the lock of one that died was freed with it.
        const FileDescriptor probe(
            ::open(entry.path().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (probe.isOpen() && ::flock(probe.get(), LOCK_EX | LOCK_NB) == 0)
            owners.push_back(owner);
    }
    return owners;
}

std::vector<LeftOverText> RecoveryStore::leftOver() const {
    std::vector<LeftOverText> texts;
    const std::vector<std::string> owners = deadOwners();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (!hasSuffix(name, kTextSuffix))
            continue;
        const std::string owner = name.substr(0, name.find('-'));
        if (std::find(owners.begin(), owners.end(), owner) == owners.end())
            continue;
        const Result<std::string> bytes = readWholeFile(entry.path().string(), kLargestFile);
        if (!bytes || bytes->compare(0, kMagic.size(), kMagic) != 0)
            continue;
        RecoveredText text;
        std::size_t at = kMagic.size();
        if (!readField(*bytes, at, text.caption) || !readField(*bytes, at, text.filePath))
            continue;
        text.text = bytes->substr(at);
        texts.push_back({std::move(text), entry.path().string()});
    }
    return texts;
}

void RecoveryStore::discard(const LeftOverText& left) const {
    const fs::path file(left.file);
    const std::string name = file.filename().string();
    ::unlink(file.c_str());
    const std::string prefix = name.substr(0, name.find('-') + 1);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string other = entry.path().filename().string();
        if (other.starts_with(prefix) && hasSuffix(other, kTextSuffix))
            return;
    }
    fs::remove(file.parent_path() /
                   (prefix.substr(0, prefix.size() - 1) + std::string(kLockSuffix)),
               error);
}

} // namespace quillet
