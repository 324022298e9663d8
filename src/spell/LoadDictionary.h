#pragma once

#include "spell/Dictionary.h"
#include "spell/DictionaryReader.h"

#include <cstdint>
#include <string>

namespace quillet {

// Fills an empty dictionary from the word list file, a bounded piece of work at a time, so the
// window that owns it can answer events between the pieces. Every field of the file is stored,
// up to its end or a read error; a file that cannot be read leaves the dictionary empty.
// What the user is told when the word list cannot be read: without it every word would be
// unrecognised with no word why.
inline std::string wordListRefusal(const std::string& path, const std::string& why) {
    return "The word list " + path + " cannot be read (" + why +
           "); Spell Check will know none of its words.";
}

class LoadDictionary {
public:
    static constexpr std::uint64_t kStepBytes = 64 * 1024;

    LoadDictionary(Dictionary& dictionary, const std::string& path);

    // Reads on until about stepBytes more bytes of the file are taken or the load ends; true
    // once it has ended.
    bool step(std::uint64_t stepBytes = kStepBytes);
    bool finished() const { return finished_; }
    int reads() const { return reads_; }

private:
    bool finish();

    Dictionary& dictionary_;
    DictionaryReader reader_;
    std::string field_;
    int reads_ = 0;
    bool finished_ = false;
};

} // namespace quillet
