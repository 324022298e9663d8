#include "spell/Dictionary.h"

#include <algorithm>
#include <bit>

namespace quillet {

namespace {

// The last letter of buckets 1 to 8.
constexpr std::string_view kLastLetters = "BDFHLPTZ";
constexpr size_t kLeastSlots = 16;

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

std::string_view Dictionary::entry(int number) const {
    const auto n = static_cast<size_t>(number);
    const size_t begin = n == 0 ? 0 : ends_[n - 1];
    return std::string_view(text_).substr(begin, ends_[n] - begin);
}

void Dictionary::reserve(size_t fileBytes) {
    text_.reserve(text_.size() + fileBytes);
    // Lines of a word list take ten bytes or so; memory reserved and never used costs little.
    ends_.reserve(ends_.size() + fileBytes / 4);
}

void Dictionary::append(std::string_view entry) {
    ++buckets_[static_cast<size_t>(bucketOf(entry) - 1)].count;
    text_.append(entry);
    ends_.push_back(text_.size());
}

void Dictionary::place(Bucket& bucket, std::uint32_t number) const {
    const size_t mask = bucket.table.size() - 1;
    size_t slot = hashOf(entry(static_cast<int>(number))) & mask;
    while (bucket.table[slot] != 0)
        slot = (slot + 1) & mask;
    bucket.table[slot] = number + 1;
}

void Dictionary::makeFindable() {
    for (Bucket& bucket : buckets_) {
        const size_t needed =
            std::bit_ceil(std::max(kLeastSlots, 2 * static_cast<size_t>(bucket.count)));
        if (needed <= bucket.table.size())
            continue;
        // A bigger table, with the entries already placed placed anew.
        std::vector<std::uint32_t> old(needed, 0);
        old.swap(bucket.table);
        for (const std::uint32_t taken : old)
            if (taken != 0)
                place(bucket, taken - 1);
    }
    for (; unplaced_ < ends_.size(); ++unplaced_) {
        const auto number = static_cast<std::uint32_t>(unplaced_);
        place(buckets_[static_cast<size_t>(bucketOf(entry(static_cast<int>(number))) - 1)], number);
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
        if (entry(static_cast<int>(bucket.table[slot] - 1)) == word)
            return true;
    return false;
}

int Dictionary::count(int bucket) const {
    return buckets_[static_cast<size_t>(bucket - 1)].count;
}

} // namespace quillet
