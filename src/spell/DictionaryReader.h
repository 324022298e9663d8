#pragma once

#include "platform/FileDescriptor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

// Reads the word list as a stream of fields. A field ends at a comma or a line end (CR LF, LF
// or CR); spaces in front of it are skipped and spaces after it dropped. A field that begins
// with a double quotation mark runs to the next one and is taken without the two marks; what
// follows it up to the next comma or line end is passed over.
class DictionaryReader {
public:
    enum class Result {
        Field,
        // An empty line, or spaces alone up to the line end: no field.
        BlankLine,
        // The end of the file, a read error, or a quotation mark that is never closed.
        End,
    };

    // A file that cannot be opened, or is no regular file, reads as empty.
    explicit DictionaryReader(const std::string& path);
    ~DictionaryReader();
    DictionaryReader(const DictionaryReader&) = delete;
    DictionaryReader& operator=(const DictionaryReader&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    // Reads on to the end of the next field; field receives it when the result is Field.
    Result next(std::string& field);
    // Bytes taken from the file so far.
    std::uint64_t consumed() const { return consumed_; }
    void close();

private:
    static constexpr int kEnd = -1;
    // Fills the buffer with what the next read gives; 0 at the end or on an error.
    size_t readSome();
    int peek();
    int get();
    // Takes bytes up to the first one that ends them, appending them to field unless it is
    // null; false when the file ends first.
    template <typename Ends> bool takeUntil(std::string* field, Ends ends);
    // Takes the comma or line end that ends a field.
    void takeDelimiter();

    FileDescriptor file_;
    std::vector<char> buffer_;
    size_t position_ = 0;
    size_t filled_ = 0;
    std::uint64_t consumed_ = 0;
};

} // namespace quillet
