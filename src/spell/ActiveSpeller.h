#pragma once

#include "spell/Speller.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace quillet {

// The speller in use: the word list, or a dictionary chosen in its place, together with the
// words the user told to ignore everywhere for this run of the program. A page may ask for the
// dictionary of its own language, which then stands in for the chosen one on that page.
class ActiveSpeller : public Speller {
public:
    // The speller for a page's language, or null when none is installed or it cannot be used.
    using OpenForLanguage = std::function<std::unique_ptr<Speller>(const std::string& language)>;

    ActiveSpeller(Speller& wordList, OpenForLanguage openForLanguage);
    ~ActiveSpeller() override;

    // Uses this speller from now on; null goes back to the word list.
    void use(std::unique_ptr<Speller> speller);
    void ignoreAll(std::string_view word, TextEncoding encoding);
    bool ignored(std::string_view word, TextEncoding encoding) const;

    // The speller for a page in the language: this one when the language is empty or has no
    // dictionary of its own. Each language's dictionary is opened once.
    Speller& forLanguage(const std::string& language);

    bool knows(std::string_view word, TextEncoding encoding) const override;
    std::vector<std::string> suggest(std::string_view word, TextEncoding encoding) const override;
    AddedWord add(std::string_view word, TextEncoding encoding) override;

private:
    class PageSpeller;
    Speller& current() const { return chosen_ ? *chosen_ : wordList_; }

    Speller& wordList_;
    OpenForLanguage openForLanguage_;
    std::unique_ptr<Speller> chosen_;
    // Null for a language without a usable dictionary.
    std::map<std::string, std::unique_ptr<PageSpeller>> pages_;
    // In UTF-8, so that a word is ignored in documents of either encoding.
    std::set<std::string, std::less<>> ignored_;
};

} // namespace quillet
