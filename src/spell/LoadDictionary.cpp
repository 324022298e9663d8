#include "spell/LoadDictionary.h"

namespace quillet {

LoadDictionary::LoadDictionary(Dictionary& dictionary, const std::string& path)
    : dictionary_(dictionary), reader_(path) {
    if (!reader_.isOpen())
        finish();
}

bool LoadDictionary::finish() {
    reader_.close();
    finished_ = true;
    return true;
}

bool LoadDictionary::step(std::uint64_t stepBytes) {
    if (finished_)
        return true;
    const std::uint64_t until = reader_.consumed() + stepBytes;
    while (reader_.consumed() < until) {
        if (reads_ == kMaxReads)
            return finish();
        const DictionaryReader::Result result = reader_.next(field_);
        if (result == DictionaryReader::Result::End)
            return finish();
        if (result == DictionaryReader::Result::BlankLine)
            continue;
        ++reads_;
        if (!dictionary_.store(std::move(field_)))
            return finish();
    }
    return false;
}

} // namespace quillet
