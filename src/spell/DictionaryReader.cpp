/*
 * Splits a file into fields through one fixed buffer. peek() refills the buffer once it is used
 * up; get() and takeUntil() move on through it and count the bytes they take, and next() builds
 * the field rules on top of them. No byte is ever put back, so a decision about the next byte has
 * to be made by peek() before that byte is taken.
 */
#include "spell/DictionaryReader.h"

#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace quillet {

namespace {

constexpr size_t kBufferBytes = 64 * 1024;

bool endsLine(int c) {
    return c == '\r' || c == '\n';
}

bool endsField(int c) {
    return c == ',' || endsLine(c);
}

} // namespace

DictionaryReader::DictionaryReader(const std::string& path) : buffer_(kBufferBytes) {
    if (quillet::Result<FileDescriptor> file = openRegularFile(path))
        file_ = std::move(*file);
}

DictionaryReader::~DictionaryReader() {
    close();
}

void DictionaryReader::close() {
    file_.close();
}

size_t DictionaryReader::readSome() {
    for (;;) {
        const ssize_t got = ::read(file_.get(), buffer_.data(), buffer_.size());
        if (got >= 0)
            return static_cast<size_t>(got);
        // A signal that interrupts the read is no error; without another try the word list would
        // end there.
        if (errno != EINTR)
            return 0;
    }
}

int DictionaryReader::peek() {
    if (position_ == filled_) {
        // A read error ends the stream as the end of the file does.
        filled_ = file_.isOpen() ? readSome() : 0;
        position_ = 0;
        if (filled_ == 0)
            return kEnd;
    }
    // The cast keeps a byte 0xFF at 255. As a negative char it would equal kEnd and end the stream
    // early.
    return static_cast<unsigned char>(buffer_[position_]);
}

int DictionaryReader::get() {
    const int c = peek();
    if (c != kEnd) {
        ++position_;
        ++consumed_;
    }
    return c;
}

template <typename Ends> bool DictionaryReader::takeUntil(std::string* field, Ends ends) {
    // A field that runs past the buffer is gathered in pieces: each round takes what is left, and
    // peek() brings the next part.
    while (peek() != kEnd) {
        const char* begin = buffer_.data() + position_;
        const char* end = buffer_.data() + filled_;
        const char* stop = std::find_if(
            begin, end, [&ends](char c) { return ends(static_cast<unsigned char>(c)); });
        if (field)
            field->append(begin, stop);
        position_ += static_cast<size_t>(stop - begin);
        consumed_ += static_cast<std::uint64_t>(stop - begin);
        if (stop != end)
            return true;
    }
    return false;
}

void DictionaryReader::takeDelimiter() {
    // The LF of a CR LF goes with its CR; left behind, it would read as a blank line.
    if (get() == '\r' && peek() == '\n')
        get();
}

DictionaryReader::Result DictionaryReader::next(std::string& field) {
    field.clear();
    while (peek() == ' ')
        get();
    if (peek() == kEnd)
        return Result::End;

    if (peek() == '"') {
        get();
        // Commas, line ends and spaces between the marks stay in the field: "a, b" x,c gives a, b
        // and then c.
        if (!takeUntil(&field, [](int c) { return c == '"'; }))
            return Result::End;
        get();
        takeUntil(nullptr, endsField);
        takeDelimiter();
        return Result::Field;
    }

    takeUntil(&field, endsField);
    // Looked at before takeDelimiter() takes the byte. An empty field in front of a comma still
    // counts as a Field.
    const bool endedLine = peek() != ',';
    takeDelimiter();
    while (!field.empty() && field.back() == ' ')
        field.pop_back();
    return field.empty() && endedLine ? Result::BlankLine : Result::Field;
}

} // namespace quillet
