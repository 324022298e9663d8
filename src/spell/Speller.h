#pragma once

#include "platform/TextEncoding.h"
#include "spell/AddToDictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// What tells right words from wrong ones: the program's word list or a hunspell dictionary. Words
// come as a document's bytes in its encoding, as the pass and the underlines find them.
class Speller {
public:
    virtual ~Speller() = default;

    // Whether the word, without trailing spaces, is spelt right.
    virtual bool knows(std::string_view word, TextEncoding encoding) const = 0;
    // Words to put in its place, best first, in the same encoding; words the encoding cannot hold
    // or that hold a control character are left out.
    virtual std::vector<std::string> suggest(std::string_view word,
                                             TextEncoding encoding) const = 0;
    // Makes the word known, now and in later runs of the program.
    virtual AddedWord add(std::string_view word, TextEncoding encoding) = 0;
};

} // namespace quillet
