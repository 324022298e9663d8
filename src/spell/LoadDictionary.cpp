/*
 * Loads a word list file into a Dictionary in steps, so the caller can do other work in between.
 * Words are appended without being findable until finish() places them all at once.
 */
#include "spell/LoadDictionary.h"

#include <filesystem>

namespace quillet {

LoadDictionary::LoadDictionary(Dictionary& dictionary, const std::string& path)
    : dictionary_(dictionary), reader_(path) {
    if (!reader_.isOpen()) {
        // A file that does not open counts as loaded, so step() returns true at once.
        finish();
        return;
    }
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (!error)
        dictionary_.reserve(static_cast<size_t>(bytes));
}

bool LoadDictionary::finish() {
    reader_.close();
    dictionary_.makeFindable();
    finished_ = true;
    return true;
}

bool LoadDictionary::step(std::uint64_t stepBytes) {
    if (finished_)
        return true;
    // A field is taken whole, so a step may run past this mark. stepBytes must be above zero, or
    // an unfinished load reads nothing and never ends.
    const std::uint64_t until = reader_.consumed() + stepBytes;
    while (reader_.consumed() < until) {
        const DictionaryReader::Result result = reader_.next(field_);
        if (result == DictionaryReader::Result::End)
            return finish();
        if (result == DictionaryReader::Result::BlankLine)
            continue;
        ++reads_;
        dictionary_.append(field_);
    }
    return false;
}

} // namespace quillet
