#include "spell/Dictionary.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace quillet {

namespace {

// The last letter of buckets 1 to 8.
constexpr std::string_view kLastLetters = "BDFHLPTZ";
constexpr size_t kLeastSlots = 16;
// A record's length takes one byte, or this mark and four more bytes for a long entry.
constexpr unsigned char kLongEntry = 0xFF;
constexpr size_t kLongHeader = 1 + sizeof(std::uint32_t);
constexpr size_t kMostReserved = 64 << 20;

} // namespace

int Dictionary::bucketOf(std::string_view text) {
    if (text.empty() || text.front() < 'A' || text.front() > 'Z')
        return kBuckets;
    int number = 1;
    while (text.front() > kLastLetters[static_cast<size_t>(number - 1)])
        ++number;
    return number;
}

// FNV-1a, whose upper bits are folded onto the lower ones that choose the slot: words are short,
// and a general-purpose hash costs more than the table lookup itself.
size_t Dictionary::hashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return static_cast<size_t>(hash ^ (hash >> 32));
}

std::string_view Dictionary::record(Offset start) const {
    const auto first = static_cast<unsigned char>(records_[start]);
    if (first != kLongEntry)
        return std::string_view(records_).substr(start + 1, first);
    std::uint32_t length = 0;
    std::memcpy(&length, records_.data() + start + 1, sizeof length);
    return std::string_view(records_).substr(start + kLongHeader, length);
}

void Dictionary::reserve(size_t fileBytes) {
    // A record takes a field's bytes and a length in place of the comma or line break after
    // it. A list too large to be a word list grows as it is read instead.
    records_.reserve(records_.size() + std::min(fileBytes + fileBytes / 8, kMostReserved));
}

void Dictionary::append(std::string_view entry) {
    const size_t header = entry.size() < kLongEntry ? 1 : kLongHeader;
    // Records are found by 32-bit offsets; a list beyond that is cut off there.
    if (records_.size() + header + entry.size() >= std::numeric_limits<Offset>::max())
        return;
    ++size_;
    if (header == 1) {
        records_.push_back(static_cast<char>(entry.size()));
    } else {
        const auto length = static_cast<std::uint32_t>(entry.size());
        records_.push_back(static_cast<char>(kLongEntry));
        records_.append(reinterpret_cast<const char*>(&length), sizeof length);
    }
    records_.append(entry);
    ++buckets_[static_cast<size_t>(bucketOf(entry) - 1)].count;
}

void Dictionary::place(Bucket& bucket, Offset start) const {
    const size_t mask = bucket.table.size() - 1;
    const std::string_view entry = record(start);
    size_t slot = hashOf(entry) & mask;
    while (bucket.table[slot] != 0) {
        // One copy finds the word; placing every copy would make each later one probe past all
        // the copies before it, and a list of one word repeated would load in quadratic time.
        if (record(bucket.table[slot] - 1) == entry)
            return;
        slot = (slot + 1) & mask;
    }
    bucket.table[slot] = start + 1;
}

void Dictionary::makeFindable() {
    for (Bucket& bucket : buckets_) {
        const size_t needed =
            std::bit_ceil(std::max(kLeastSlots, 2 * static_cast<size_t>(bucket.count)));
        if (needed <= bucket.table.size())
            continue;
        // A bigger table, with the entries already in it placed anew.
        std::vector<Offset> old(needed, 0);
        old.swap(bucket.table);
        for (const Offset taken : old)
            if (taken != 0)
                place(bucket, taken - 1);
    }
    while (unplaced_ < records_.size()) {
        const auto start = static_cast<Offset>(unplaced_);
        const std::string_view entry = record(start);
        place(buckets_[static_cast<size_t>(bucketOf(entry) - 1)], start);
        unplaced_ = static_cast<size_t>(entry.data() + entry.size() - records_.data());
    }
}

void Dictionary::store(std::string_view entry) {
    append(entry);
    makeFindable();
}

bool Dictionary::FindInDictionary(std::string_view word) const {
    const Bucket& bucket = buckets_[static_cast<size_t>(bucketOf(word) - 1)];
    if (bucket.table.empty())
        return false;
    const size_t mask = bucket.table.size() - 1;
    for (size_t slot = hashOf(word) & mask; bucket.table[slot] != 0; slot = (slot + 1) & mask)
        if (record(bucket.table[slot] - 1) == word)
            return true;
    return false;
}

int Dictionary::count(int bucket) const {
    return buckets_[static_cast<size_t>(bucket - 1)].count;
}

} // namespace quillet
