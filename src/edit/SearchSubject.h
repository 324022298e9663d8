#pragma once

#include "platform/TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A document's bytes as the UTF-8 text a pattern searches, with its offsets mapped to the
// document's and back. UTF-8 bytes are searched as they are; Windows-1252 bytes are converted,
// each byte becoming one character.
class SearchSubject {
public:
    // The bytes must outlive the subject.
    SearchSubject(std::string_view document, TextEncoding encoding);

    std::string_view utf8() const { return utf8_; }
    std::size_t toSubject(std::size_t documentOffset) const;
    std::size_t toDocument(std::size_t subjectOffset) const;

private:
    std::string converted_;
    std::string_view utf8_;
    bool identity_ = true;
    // The subject offset of every kStride-th document byte.
    std::vector<std::size_t> checkpoints_;
};

} // namespace quillet
