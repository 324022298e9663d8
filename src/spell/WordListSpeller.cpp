/*
 * Answers a speller's questions from one Dictionary, held by reference and so required to outlive
 * this object, and carries suggestions between the document's encoding and the list's
 * Windows-1252.
 */
#include "spell/WordListSpeller.h"

#include "spell/SpellText.h"
#include "spell/Suggestions.h"

namespace quillet {

WordListSpeller::WordListSpeller(Dictionary& dictionary, std::string path)
    : dictionary_(dictionary), path_(std::move(path)) {}

bool WordListSpeller::knows(std::string_view word, TextEncoding encoding) const {
    // A measured word can still carry its closing space, which is cut first. Without an entry the
    // word counts as unknown and the dictionary is not asked.
    const auto entry = dictionaryEntry(trimTrailingSpaces(word), encoding);
    return entry && dictionary_.FindInDictionary(*entry);
}

std::vector<std::string> WordListSpeller::suggest(std::string_view word,
                                                  TextEncoding encoding) const {
    // A word the list's character set cannot hold has no close entries worth offering.
    const auto listed = convertText(word, encoding, TextEncoding::Windows1252);
    if (!listed)
        return {};
    // A suggestion the document's encoding cannot hold is dropped, so fewer may be returned than
    // were found.
    std::vector<std::string> words;
    for (const std::string& suggestion : suggestWords(dictionary_, *listed))
        if (auto converted = convertText(suggestion, TextEncoding::Windows1252, encoding))
            words.push_back(std::move(*converted));
    return words;
}

AddedWord WordListSpeller::add(std::string_view word, TextEncoding encoding) {
    return AddToDictionary(dictionary_, path_, word, encoding);
}

} // namespace quillet
