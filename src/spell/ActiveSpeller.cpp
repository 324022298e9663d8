/*
 * Answers spelling questions from the chosen dictionary or the word list, after checking the words
 * ignored for this run. Pages in another language get a wrapper that joins their own dictionary to
 * the same ignored words. Suggestions and additions go straight to the dictionary in use.
 */
#include "spell/ActiveSpeller.h"

#include "platform/AsciiCase.h"
#include "spell/SpellText.h"

namespace quillet {

// A page's own dictionary, with the words ignored everywhere.
class ActiveSpeller::PageSpeller : public Speller {
public:
    PageSpeller(const ActiveSpeller& owner, std::unique_ptr<Speller> dictionary)
        : owner_(owner), dictionary_(std::move(dictionary)) {}

    bool knows(std::string_view word, TextEncoding encoding) const override {
        // The owner is asked at each call, so a word ignored later also counts on pages whose
        // speller is already open.
        return owner_.ignored(word, encoding) || dictionary_->knows(word, encoding);
    }
    std::vector<std::string> suggest(std::string_view word, TextEncoding encoding) const override {
        return dictionary_->suggest(word, encoding);
    }
    AddedWord add(std::string_view word, TextEncoding encoding) override {
        return dictionary_->add(word, encoding);
    }

private:
    // The owner holds its page spellers in pages_, so this reference stays valid for their whole
    // life.
    const ActiveSpeller& owner_;
    std::unique_ptr<Speller> dictionary_;
};

ActiveSpeller::ActiveSpeller(Speller& wordList, OpenForLanguage openForLanguage)
    : wordList_(wordList), openForLanguage_(std::move(openForLanguage)) {}

ActiveSpeller::~ActiveSpeller() = default;

void ActiveSpeller::use(std::unique_ptr<Speller> speller) {
    chosen_ = std::move(speller);
}

void ActiveSpeller::ignoreAll(std::string_view word, TextEncoding encoding) {
    // Trailing spaces go before storing, so "word " matches a later check of "word". A word that
    // cannot be converted is not stored.
    if (auto text = convertText(trimTrailingSpaces(word), encoding, TextEncoding::Utf8))
        ignored_.insert(std::move(*text));
}

bool ActiveSpeller::ignored(std::string_view word, TextEncoding encoding) const {
    if (ignored_.empty())
        return false;
    const auto text = convertText(word, encoding, TextEncoding::Utf8);
    return text && ignored_.contains(*text);
}

Speller& ActiveSpeller::forLanguage(const std::string& language) {
    if (language.empty() || !openForLanguage_)
        return *this;
    // "en-gb" and "EN-GB" share one entry; the opener receives the spelling that came first.
    const std::string key = upperCaseAscii(language);
    auto page = pages_.find(key);
    if (page == pages_.end()) {
        std::unique_ptr<Speller> dictionary = openForLanguage_(language);
        // A failed opening is stored as null too, so it is not tried again for each page.
        page = pages_
                   .emplace(key, dictionary
                                     ? std::make_unique<PageSpeller>(*this, std::move(dictionary))
                                     : nullptr)
                   .first;
    }
    // Without the cast the two branches would have unrelated types, PageSpeller and ActiveSpeller.
    return page->second ? static_cast<Speller&>(*page->second) : *this;
}

bool ActiveSpeller::knows(std::string_view word, TextEncoding encoding) const {
    return ignored(word, encoding) || current().knows(word, encoding);
}

std::vector<std::string> ActiveSpeller::suggest(std::string_view word,
                                                TextEncoding encoding) const {
    return current().suggest(word, encoding);
}

AddedWord ActiveSpeller::add(std::string_view word, TextEncoding encoding) {
    return current().add(word, encoding);
}

} // namespace quillet
