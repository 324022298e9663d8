#include "spell/DictionaryReader.h"

namespace quillet {

namespace {

constexpr size_t kBufferBytes = 64 * 1024;

bool endsLine(int c) {
    return c == '\r' || c == '\n';
}

} // namespace

DictionaryReader::DictionaryReader(const std::string& path)
    : file_(std::fopen(path.c_str(), "rb")), buffer_(kBufferBytes) {}

DictionaryReader::~DictionaryReader() {
    close();
}

void DictionaryReader::close() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

int DictionaryReader::peek() {
    if (position_ == filled_) {
        // A short read with an error ends the stream as the end of the file does.
        filled_ = file_ ? std::fread(buffer_.data(), 1, buffer_.size(), file_) : 0;
        position_ = 0;
        if (filled_ == 0)
            return kEnd;
    }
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

void DictionaryReader::takeDelimiter() {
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
        for (int c = get(); c != '"'; c = get()) {
            if (c == kEnd)
                return Result::End;
            field.push_back(static_cast<char>(c));
        }
        while (peek() != kEnd && peek() != ',' && !endsLine(peek()))
            get();
        takeDelimiter();
        return Result::Field;
    }

    for (int c = peek(); c != kEnd && c != ',' && !endsLine(c); c = peek())
        field.push_back(static_cast<char>(get()));
    const bool endedLine = peek() != ',';
    takeDelimiter();
    while (!field.empty() && field.back() == ' ')
        field.pop_back();
    return field.empty() && endedLine ? Result::BlankLine : Result::Field;
}

} // namespace quillet
