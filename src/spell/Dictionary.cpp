#include "spell/Dictionary.h"

namespace quillet {

namespace {

constexpr std::array<int, Dictionary::kBuckets> kCapacities = {5000, 5000, 4000, 4000, 5000,
                                                               5000, 8000, 5000, 500};
// The last letter of buckets 1 to 8.
constexpr std::string_view kLastLetters = "BDFHLPTZ";

} // namespace

Dictionary::Dictionary() {
    for (int number = 1; number <= kBuckets; ++number) {
        Bucket& b = bucket(number);
        b.entries.resize(static_cast<size_t>(capacity(number)));
        b.index.reserve(b.entries.size());
    }
}

int Dictionary::bucketOf(std::string_view text) {
    if (text.empty() || text.front() < 'A' || text.front() > 'Z')
        return kBuckets;
    int number = 1;
    while (text.front() > kLastLetters[static_cast<size_t>(number - 1)])
        ++number;
    return number;
}

int Dictionary::capacity(int bucket) {
    return kCapacities[static_cast<size_t>(bucket - 1)];
}

bool Dictionary::store(std::string entry) {
    Bucket& b = bucket(bucketOf(entry));
    if (b.count == static_cast<int>(b.entries.size()))
        return false;
    std::string& slot = b.entries[static_cast<size_t>(b.count++)];
    slot = std::move(entry);
    b.index.insert(slot);
    return true;
}

bool Dictionary::FindInDictionary(std::string_view word) const {
    return bucket(bucketOf(word)).index.contains(word);
}

int Dictionary::count(int number) const {
    return bucket(number).count;
}

const std::string& Dictionary::slot(int number, int slotNumber) const {
    return bucket(number).entries.at(static_cast<size_t>(slotNumber - 1));
}

int Dictionary::size() const {
    int total = 0;
    for (const Bucket& b : buckets_)
        total += b.count;
    return total;
}

} // namespace quillet
