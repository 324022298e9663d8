#pragma once

#include "spell/Charset.h"
#include "spell/HunspellDictionaries.h"
#include "spell/Speller.h"

#include <memory>
#include <optional>
#include <string>

class Hunspell;

namespace quillet {

// A hunspell dictionary as the program's speller. Words go into the dictionary's own character
// set on the way in and come back in the document's; a word that set cannot hold is taken as
// right. Added words go to a personal word list of the program's, in UTF-8, which is handed to
// hunspell when the dictionary is opened; the system's files are never written.
class HunspellSpeller : public Speller {
public:
    // Words longer than this are never asked about: hunspell takes none so long.
    static constexpr size_t kLongestWord = 400;
    // Suggestions are only sought for words up to this length, as hunspell's search slows down
    // steeply with the length.
    static constexpr size_t kLongestSuggested = 48;

    struct Opened {
        std::unique_ptr<HunspellSpeller> speller;
        // Why the dictionary cannot be used, when speller is null.
        std::string error;
    };
    // Opens the dictionary, checking its files first, since hunspell reads damaged ones without a
    // word of complaint.
    static Opened open(const HunspellDictionary& dictionary, const std::string& personalPath);
    ~HunspellSpeller() override;

    bool knows(std::string_view word, TextEncoding encoding) const override;
    std::vector<std::string> suggest(std::string_view word, TextEncoding encoding) const override;
    AddedWord add(std::string_view word, TextEncoding encoding) override;

    const std::string& name() const { return name_; }

private:
    HunspellSpeller(std::string name, std::unique_ptr<Hunspell> hunspell,
                    CharsetConverter toDictionary, CharsetConverter fromDictionary,
                    std::string personalPath);
    std::optional<std::string> inDictionarySet(std::string_view word, TextEncoding encoding) const;
    void addPersonalWords();

    std::string name_;
    std::unique_ptr<Hunspell> hunspell_;
    // Between UTF-8 and the dictionary's set.
    CharsetConverter toDictionary_;
    CharsetConverter fromDictionary_;
    std::string personalPath_;
};

} // namespace quillet
