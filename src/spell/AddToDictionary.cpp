#include "spell/AddToDictionary.h"

#include "platform/FileDescriptor.h"
#include "platform/PathSafety.h"
#include "spell/SpellText.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quillet {

namespace {

bool endsWithLineBreak(const FileDescriptor& file) {
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0 || status.st_size == 0)
        return true;
    char last[2] = {};
    return status.st_size >= 2 && ::pread(file.get(), last, 2, status.st_size - 2) == 2 &&
           last[0] == '\r' && last[1] == '\n';
}

// Another program that adds a word holds the lock for a moment, which is waited out; one that
// holds it longer is not.
bool takeLock(const FileDescriptor& file) {
    constexpr auto kPatience = std::chrono::milliseconds(50);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

// Another program may add to the same list at the same moment: the lock keeps its line and ours
// whole and apart, and O_APPEND puts each at the end as the file is then.
Result<> appendLine(const std::string& path, const std::string& line, ListLock lock,
                    FileAccess access) {
    const mode_t mode = access == FileAccess::Private ? 0600 : 0644;
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, mode));
    if (!file.isOpen())
        return lastSystemError();
    if (access == FileAccess::Private)
        narrowToUser(file.get());
    if (lock == ListLock::Take && !takeLock(file))
        return lastSystemError();
    const std::string bytes = (endsWithLineBreak(file) ? "" : "\r\n") + line + "\r\n";
    Result<> written = file.writeAll(bytes);
    if (const Result<> closed = file.close(); !closed && written)
        written = closed;
    return written;
}

void noteAppended(AddedWord& added, const Result<>& appended, const std::string& path,
                  const std::string& line, FileAccess access) {
    if (appended)
        return;
    if (appended.error().number == EWOULDBLOCK)
        added.waiting = WaitingLine{path, line, access};
    else
        added.unwritten = appended.error();
}

AddedWord AddToDictionary(Dictionary& dictionary, const std::string& path, std::string_view word,
                          TextEncoding encoding) {
    auto entry = dictionaryEntry(trimSpaces(word), encoding);
    if (!entry)
        return {false, std::nullopt, {}, std::nullopt};
    AddedWord result;
    if (!entry->empty()) {
        noteAppended(result, appendLine(path, *entry), path, *entry);
        dictionary.store(std::move(*entry));
    }
    return result;
}

} // namespace quillet
