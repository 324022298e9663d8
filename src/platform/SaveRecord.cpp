#include "platform/SaveRecord.h"

#include "platform/Files.h"
#include "platform/LengthFields.h"
#include "platform/PathSafety.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "Quillet save\n";
constexpr std::string_view kBeside = "beside";
constexpr std::string_view kInPlace = "in place";
constexpr std::string_view kPrefix = "save-";
// Kept copies of earlier versions, which did not say whose they were.
constexpr std::string_view kUnnamedCopyPrefix = "kept-";
constexpr int kNamesToTry = 20;
// A record that is still being made has no whole header yet; one this old was left by a
// program killed while making it.
constexpr auto kOldestUnfinishedHeader = std::chrono::minutes(1);

// What tells the new content from any other: its length and a hash of its bytes, 64-bit FNV-1a,
// whose value no build or library version changes, so that a record outlives an upgrade.
std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3u;
    return hash;
}

struct Record {
    std::string kind;
    std::string target;
    std::string temporary;
    std::size_t newSize = 0;
    std::uint64_t newHash = 0;
    // The old content of a write in place: present only when all of it was kept.
    std::optional<std::string_view> old;
};

template <typename Number>
bool readNumber(std::string_view bytes, std::size_t& at, Number& number) {
    std::string field;
    if (!readField(bytes, at, field))
        return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    return error == std::errc() && end == field.data() + field.size();
}

// False when the header is not all there.
bool readRecord(std::string_view bytes, Record& record) {
    if (!bytes.starts_with(kMagic))
        return false;
    std::size_t at = kMagic.size();
    if (!readField(bytes, at, record.kind) || !readField(bytes, at, record.target))
        return false;
    if (record.kind == kBeside)
        return readField(bytes, at, record.temporary);
    std::size_t oldSize = 0;
    if (record.kind != kInPlace || !readNumber(bytes, at, oldSize) ||
        !readNumber(bytes, at, record.newSize) || !readNumber(bytes, at, record.newHash))
        return false;
    if (bytes.size() - at == oldSize)
        record.old = bytes.substr(at);
    return true;
}

std::string absolute(const std::string& path) {
    std::error_code error;
    const fs::path made = fs::absolute(path, error);
    return error ? path : made.string();
}

// The name of the new file beside the target, taken from the record's own unique name.
std::string temporaryNamedBy(const std::string& target, const std::string& recordPath) {
    return temporaryBeside(target, fs::path(recordPath).filename().string().substr(kPrefix.size()));
}

bool ownedRegularFile(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Only a file of the name this record gave it, and of this user.
void removeTemporary(const Record& record, const std::string& recordPath) {
    struct stat info {};
    if (record.temporary == temporaryNamedBy(record.target, recordPath) &&
        ownedRegularFile(record.temporary, info))
        ::unlink(record.temporary.c_str());
}

bool holdsNewOrOldContent(const Record& record, const std::string& content) {
    return content == *record.old ||
           (content.size() == record.newSize && hashOf(content) == record.newHash);
}

// What a record no running program holds asks for: nothing more, a temporary file removed, or
// the question whether to put the old content back.
std::optional<InterruptedSave> settle(const std::string& path, const struct stat& info,
                                      FileDescriptor lock) {
    const Result<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    Record record;
    if (!readRecord(*bytes, record)) {
        const auto age = std::chrono::system_clock::now() -
                         std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
        if (age > kOldestUnfinishedHeader)
            ::unlink(path.c_str());
        return std::nullopt;
    }
    if (record.kind == kBeside) {
        removeTemporary(record, path);
        ::unlink(path.c_str());
        return std::nullopt;
    }
    // A copy not all kept means the write over the file had not begun.
    if (!record.old) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    const Result<std::string> content = readWholeFile(record.target);
    if (!content && content.error() != SystemError{ENOENT})
        return std::nullopt;
    if (!content || holdsNewOrOldContent(record, *content)) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return InterruptedSave{record.target, path, std::move(lock)};
}

} // namespace

std::string temporaryBeside(const std::string& target, std::string_view unique) {
    const fs::path where(target);
    const fs::path folder = where.has_parent_path() ? where.parent_path() : fs::path(".");
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t room =
        static_cast<std::size_t>(longest > 0 ? longest : NAME_MAX) - 2 - unique.size();
    return (folder / ("." + where.filename().string().substr(0, room) + "." + std::string(unique)))
        .string();
}

SaveRecord::SaveRecord(std::string path, FileDescriptor fd, std::string temporary)
    : path_(std::move(path)), fd_(std::move(fd)), temporary_(std::move(temporary)) {}

// Locked before anything is in it, so that a program starting meanwhile takes it for one in
// flight.
Result<SaveRecord> SaveRecord::make(const std::string& header) {
    // The records hold the users' texts.
    if (const Result<> made = makePrivateFolder(keptCopyFolder()); !made)
        return made.error();
    std::string path = (fs::path(keptCopyFolder()) / (std::string(kPrefix) + "XXXXXX")).string();
    FileDescriptor fd(::mkostemp(path.data(), O_CLOEXEC));
    if (!fd.isOpen())
        return lastSystemError();
    SaveRecord record(path, std::move(fd), {});
    Result<> written = ::flock(record.fd_.get(), LOCK_EX) == 0 ? Result<>{} : lastSystemError();
    if (written)
        written = record.fd_.writeAll(header);
    if (!written) {
        record.finish();
        return written.error();
    }
    return record;
}

Result<SaveRecord> SaveRecord::besideTarget(const std::string& target, FileDescriptor& temporary) {
    const std::string whole = absolute(target);
    for (int tried = 0; tried < kNamesToTry; ++tried) {
        Result<SaveRecord> record = make({});
        if (!record)
            return record.error();
        const std::string name = temporaryNamedBy(whole, record->path_);
        std::string header(kMagic);
        appendField(header, kBeside);
        appendField(header, whole);
        appendField(header, name);
        Result<> written = record->fd_.writeAll(header);
        if (written) {
            FileDescriptor made(
                ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (made.isOpen()) {
                record->temporary_ = name;
                temporary = std::move(made);
                return record;
            }
            written = lastSystemError();
        }
        record->finish();
        if (written.error() != SystemError{EEXIST})
            return written.error();
    }
    return SystemError{EEXIST};
}

Result<SaveRecord> SaveRecord::keepingCopy(const std::string& target, const std::string& old,
                                           const std::string& bytes) {
    std::string header(kMagic);
    appendField(header, kInPlace);
    appendField(header, absolute(target));
    appendField(header, std::to_string(old.size()));
    appendField(header, std::to_string(bytes.size()));
    appendField(header, std::to_string(hashOf(bytes)));
    Result<SaveRecord> record = make(header);
    if (!record)
        return record;
    Result<> kept = record->fd_.writeAll(old);
    if (kept && ::fsync(record->fd_.get()) != 0)
        kept = lastSystemError();
    if (!kept) {
        record->finish();
        return kept.error();
    }
    return record;
}

void SaveRecord::finish() {
    ::unlink(path_.c_str());
    fd_.close();
}

std::vector<InterruptedSave> interruptedSaves() {
    std::vector<InterruptedSave> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(keptCopyFolder(), error)) {
        const std::string name = entry.path().filename().string();
        const bool record = name.starts_with(kPrefix);
        if (!record && !name.starts_with(kUnnamedCopyPrefix))
            continue;
        const std::string path = entry.path().string();
        struct stat info {};
        if (!ownedRegularFile(path, info))
            continue;
        FileDescriptor lock(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!lock.isOpen() || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (!record) {
            ::unlink(path.c_str());
            continue;
        }
        if (std::optional<InterruptedSave> save = settle(path, info, std::move(lock)))
            found.push_back(std::move(*save));
    }
    return found;
}

Result<> putBack(InterruptedSave& save) {
    const Result<std::string> bytes = readWholeFile(save.record);
    if (!bytes)
        return bytes.error();
    Record record;
    if (!readRecord(*bytes, record) || !record.old)
        return SystemError{EIO};
    const Result<> written = overwriteFile(save.target, *record.old);
    if (written)
        forget(save);
    return written;
}

void forget(InterruptedSave& save) {
    ::unlink(save.record.c_str());
    save.lock.close();
}

} // namespace quillet
