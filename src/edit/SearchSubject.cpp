/*
 * Presents a document as UTF-8 and translates offsets both ways. When the bytes need no change,
 * offsets pass straight through. Otherwise the constructor notes where each 256th character
 * starts, so a lookup jumps to the nearest checkpoint and walks fewer than 256 characters from
 * there.
 */
#include "edit/SearchSubject.h"

#include <algorithm>

namespace quillet {

namespace {

constexpr std::size_t kStride = 256;

bool continuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

SearchSubject::SearchSubject(std::string_view document, TextEncoding encoding) : utf8_(document) {
    if (encoding == TextEncoding::Utf8)
        return;
    // Every Windows-1252 byte stands for a character, so the conversion cannot fail.
    converted_ = convertText(document, TextEncoding::Windows1252, TextEncoding::Utf8).value_or("");
    utf8_ = converted_;
    // A character outside ASCII takes at least two bytes in UTF-8, so equal sizes mean that no
    // offset has moved.
    identity_ = converted_.size() == document.size();
    if (identity_)
        return;
    checkpoints_.reserve(document.size() / kStride + 1);
    std::size_t characters = 0;
    for (std::size_t at = 0; at < utf8_.size(); ++at) {
        if (continuationByte(utf8_[at]))
            continue;
        if (characters % kStride == 0)
            checkpoints_.push_back(at);
        ++characters;
    }
}

std::size_t SearchSubject::toSubject(std::size_t documentOffset) const {
    if (identity_)
        return documentOffset;
    // Offset 600 takes checkpoint 2, which is character 512, and then skips 88 characters.
    const std::size_t index = documentOffset / kStride;
    // The end of a 512-byte document gives index 2 with just two checkpoints, so it maps to the
    // end of the text.
    if (index >= checkpoints_.size())
        return utf8_.size();
    std::size_t at = checkpoints_[index];
    for (std::size_t skip = documentOffset % kStride; skip > 0 && at < utf8_.size(); --skip)
        do
            ++at;
        while (at < utf8_.size() && continuationByte(utf8_[at]));
    return at;
}

std::size_t SearchSubject::toDocument(std::size_t subjectOffset) const {
    if (identity_)
        return subjectOffset;
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), subjectOffset);
    if (after == checkpoints_.begin())
        return 0;
    const auto index = static_cast<std::size_t>(after - checkpoints_.begin() - 1);
    std::size_t document = index * kStride;
    // Counts the characters that begin before the offset, so an offset inside a character maps to
    // the document byte after it.
    for (std::size_t at = checkpoints_[index]; at < subjectOffset && at < utf8_.size(); ++at)
        if (!continuationByte(utf8_[at]))
            ++document;
    return document;
}

} // namespace quillet
