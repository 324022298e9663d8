#pragma once

#include "platform/Files.h"
#include "platform/Result.h"
#include "platform/TextEncoding.h"
#include "spell/Dictionary.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// Appends the word in capitals and a CR LF to the word list file, creating it when missing, and
// stores it in memory. When the file's last line lacks its line
// break, one is written first so the word gets a line of its own. Spaces around the word are
// left out, as the reader would drop them. The word is in the encoding given; the list is 8-bit
// text, so a word it cannot hold is not added. A file that cannot be written still leaves the
// word in memory, and the failure is kept so the user can be told.
inline constexpr const char* kWordNotAdded =
    "The word list holds only Windows-1252 characters: the word was not added.";

// An added word's line that waits to be appended while another program holds the list's lock.
struct WaitingLine {
    std::string path;
    std::string line;
    FileAccess access = FileAccess::Shared; // as appendLine was given it
    bool operator==(const WaitingLine&) const = default;
};

// What Add did with a word.
struct AddedWord {
    // False when the word list's character set cannot hold the word: nothing was added.
    bool added = true;
    // Set when the word is in memory only, as the file could not be written.
    std::optional<SystemError> unwritten;
    // Why the word was not added, when that is not the word list's character set.
    std::string refusal;
    // Set when the word is in memory and its line waits for the lock of the file.
    std::optional<WaitingLine> waiting;
};

// Whether another program holds the lock that keeps the lines of a list apart.
enum class ListLock { Take, Skip };

// Appends the line and a CR LF to the file, creating it when missing. A line break is written
// first when the file's last line lacks one. Another program appending at the same moment
// keeps its line whole and apart from this one: the file's lock is taken for the write. It is
// waited for a moment at most: while another program holds it longer, nothing is written and
// the error is EWOULDBLOCK. Skip writes without it, for when waiting is no longer possible. A
// file it makes Private, or one there already, is its user's alone.
Result<> appendLine(const std::string& path, const std::string& line,
                    ListLock lock = ListLock::Take, FileAccess access = FileAccess::Shared);

// Takes what appending the word's line gave into what Add tells of it.
void noteAppended(AddedWord& added, const Result<>& appended, const std::string& path,
                  const std::string& line, FileAccess access = FileAccess::Shared);

AddedWord AddToDictionary(Dictionary& dictionary, const std::string& path, std::string_view word,
                          TextEncoding encoding);

} // namespace quillet
