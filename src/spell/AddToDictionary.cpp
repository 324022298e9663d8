#include "spell/AddToDictionary.h"

#include "platform/FileDescriptor.h"
#include "spell/SpellText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

} // namespace

// Another program may add to the same list at the same moment: the lock keeps its line and ours
// whole and apart, and O_APPEND puts each at the end as the file is then.
Result<> appendLine(const std::string& path, const std::string& line) {
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (!file.isOpen())
        return lastSystemError();
    while (::flock(file.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    const std::string bytes = (endsWithLineBreak(file) ? "" : "\r\n") + line + "\r\n";
    Result<> written = file.writeAll(bytes);
    if (const Result<> closed = file.close(); !closed && written)
        written = closed;
    return written;
}

AddedWord AddToDictionary(Dictionary& dictionary, const std::string& path, std::string_view word,
                          TextEncoding encoding) {
    auto entry = dictionaryEntry(trimSpaces(word), encoding);
    if (!entry)
        return {false, std::nullopt, {}};
    AddedWord result;
    if (!entry->empty()) {
        if (const Result<> appended = appendLine(path, *entry); !appended)
            result.unwritten = appended.error();
        dictionary.store(std::move(*entry));
    }
    return result;
}

} // namespace quillet
