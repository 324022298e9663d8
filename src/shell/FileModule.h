#pragma once

#include "platform/DocumentSink.h"
#include "platform/TextEncoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

class CommonDialog;

// The Open command refuses files larger than this; other ways of opening have no limit.
inline constexpr std::uintmax_t kOpenSizeLimit = 3'000'000;

// The message for a file that cannot be opened or read in full.
inline std::string cantOpenMessage(const std::string& path) {
    return "Can't open file: " + path;
}

// A refusal of a file: its path on the first line, the reason on the next.
inline std::string refusalOf(const std::string& path, const std::string& reason) {
    return path + "\r\n" + reason;
}

// Why the Open command refuses a file of that size, with both limits.
std::string openSizeRefusal(std::uintmax_t size);

// No way of opening takes a longer file: its text and the edit control's copy of it would not fit
// the memory of an ordinary machine.
inline constexpr std::uintmax_t kLargestDocument = 500'000'000;
// Nor a file with a line longer than any file Open takes: the edit control measures a line's text
// whole each time it lays it out, seconds for every megabyte, so that a line of 100 MB would hold
// the program for minutes.
inline constexpr size_t kLongestLine = kOpenSizeLimit;

// A file read into a sink for a document window: the encoding its bytes show, or why it was
// refused: it could not be read in full, it is longer than kLargestDocument (refused before a
// byte is read) or has a line longer than kLongestLine. The sink may hold part of the file then.
struct DocumentLoad {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string refusal;
};
DocumentLoad loadDocumentFile(const std::string& path, DocumentSink& sink);

// The same, with the text in memory.
struct DocumentRead {
    std::optional<std::string> text;
    std::string refusal;
    TextEncoding encoding = TextEncoding::Utf8;
};
DocumentRead readDocumentFile(const std::string& path);

// Finds a line, ended by CR or LF, of more than `longest` bytes in text given a block at a time.
class LongLineWatch {
public:
    explicit LongLineWatch(size_t longest) : longest_(longest) {}
    void add(std::string_view block);
    bool found() const { return found_; }

private:
    size_t longest_;
    // Bytes of the line still open at the end of the blocks so far.
    size_t open_ = 0;
    bool found_ = false;
};

// Whether a line of the text, ended by CR or LF, holds more than `longest` bytes.
bool hasLineLongerThan(std::string_view text, size_t longest);

// The bytes a save writes: the text, then CR LF unless the text already ends with a line end
// (CR LF, LF or CR), so a file opened and saved again keeps its length.
std::string savedFileBytes(std::string text);

// Asks for a path with the Save As dialog, offering name with Text Files chosen; "" when the user
// cancelled.
std::string SaveAsDialog(CommonDialog& dialog, const std::string& name);

// The question a document window with changed text asks before it closes.
std::string closeQuestion(const std::string& caption);

// The questions about a document's file that another program changed: when its window becomes
// active, before a changed window's text is given up for the file's, and before Save writes.
std::string reloadQuestion(const std::string& caption);
std::string reloadOverChangesQuestion(const std::string& caption);
std::string overwriteQuestion(const std::string& caption);

} // namespace quillet
