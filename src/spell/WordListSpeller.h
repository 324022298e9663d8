#pragma once

#include "spell/Dictionary.h"
#include "spell/Speller.h"

#include <string>

namespace quillet {

// The program's own word list, ql_spell.dat: looked up in capitals of its 8-bit character set,
// where a word that set cannot hold is never known, and grown by Add.
class WordListSpeller : public Speller {
public:
    WordListSpeller(Dictionary& dictionary, std::string path);

    bool knows(std::string_view word, TextEncoding encoding) const override;
    std::vector<std::string> suggest(std::string_view word, TextEncoding encoding) const override;
    AddedWord add(std::string_view word, TextEncoding encoding) override;

private:
    Dictionary& dictionary_;
    std::string path_;
};

} // namespace quillet
