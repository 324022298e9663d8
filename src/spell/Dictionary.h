#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quillet {

// The word list in memory: nine buckets chosen by an entry's first character, each a fixed
// array of slots numbered from 1. Entries are kept exactly as given, duplicates included.
class Dictionary {
public:
    static constexpr int kBuckets = 9;

    Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // 1 for A and B ... 8 for U to Z; 9 for an empty text or any other first character.
    static int bucketOf(std::string_view text);
    static int capacity(int bucket);

    // Puts the entry into the next free slot of its bucket; false, and nothing stored, when the
    // bucket is full.
    bool store(std::string entry);
    // Whether the word equals an entry of its bucket, exactly and over its whole length.
    bool FindInDictionary(std::string_view word) const;

    int count(int bucket) const;
    // The entry in slot 1 .. count of the bucket.
    const std::string& slot(int bucket, int number) const;
    int size() const;

private:
    struct Bucket {
        std::vector<std::string> entries;
        int count = 0;
        // Views of the stored slots; a slot never moves, as the array is sized once.
        std::unordered_set<std::string_view> index;
    };
    Bucket& bucket(int number) { return buckets_[static_cast<size_t>(number - 1)]; }
    const Bucket& bucket(int number) const { return buckets_[static_cast<size_t>(number - 1)]; }

    std::array<Bucket, kBuckets> buckets_;
};

} // namespace quillet
