#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The word list in memory: every entry in the order it was read or added, duplicates included,
// exactly as given. Lookups go through nine buckets chosen by an entry's first character; a
// bucket takes any number of entries. The entries together may take up to 4 GB.
class Dictionary {
public:
    static constexpr int kBuckets = 9;

    Dictionary() = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // 1 for A and B ... 8 for U to Z; 9 for an empty text or any other first character.
    static int bucketOf(std::string_view text);

    // Stores the entry and makes it findable.
    void store(std::string_view entry);
    // Stores the entry; it is found once makeFindable() has run. Many entries are stored faster
    // this way than one by one with store().
    void append(std::string_view entry);
    void makeFindable();
    // Makes room for entries that take about this many bytes in a word list file.
    void reserve(size_t fileBytes);

    // Whether the word equals an entry of its bucket, exactly and over its whole length.
    bool FindInDictionary(std::string_view word) const;

    // The entries stored in the bucket, duplicates counted.
    int count(int bucket) const;
    int size() const { return size_; }
    // Calls visit with every entry in the order stored, which ranks common words first, until
    // visit returns false.
    template <typename Visit> void forEachEntry(Visit visit) const {
        for (size_t at = 0; at < records_.size();) {
            const std::string_view entry = record(static_cast<Offset>(at));
            if (!visit(entry))
                return;
            at = static_cast<size_t>(entry.data() + entry.size() - records_.data());
        }
    }

private:
    using Offset = std::uint32_t;
    // An open-addressing table of the bucket's findable entries: a slot holds where an entry's
    // record starts plus one, or 0 when free, and at most half of them are taken.
    struct Bucket {
        int count = 0;
        std::vector<Offset> table;
    };
    static size_t hashOf(std::string_view text);
    std::string_view record(Offset start) const;
    void place(Bucket& bucket, Offset start) const;

    // The entries back to back, each a record of its length and its bytes, so that a lookup
    // goes from the table straight to the text.
    std::string records_;
    int size_ = 0;
    std::array<Bucket, kBuckets> buckets_;
    // The records from here on are not in the tables yet.
    size_t unplaced_ = 0;
};

} // namespace quillet
