/*
 * Checks, suggests and adds words through a Hunspell object, with UTF-8 as the middle step between
 * the document's encoding and the dictionary's character set. open() checks both files and the
 * character set before it builds the speller, then feeds it the personal word list. add() gives a
 * new word to hunspell and appends it to that list, so the next open() finds it again. A
 * conversion that fails counts as a correct word in knows(), as no suggestions in suggest() and as
 * a refusal in add().
 */
#include "spell/HunspellSpeller.h"

#include "platform/Files.h"
#include "spell/SpellText.h"
#include "spell/Suggestions.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quillet {

namespace {

// Keywords an affix file is made of; a file without any is not one.
bool looksLikeAffixFile(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return false;
    // A keyword counts only at the start of a line, so the same letters inside other text do not
    // pass.
    for (const std::string_view keyword : {"SET ", "TRY ", "SFX ", "PFX ", "FLAG ", "REP ", "KEY "})
        if (text.starts_with(keyword) ||
            text.find("\n" + std::string(keyword)) != std::string_view::npos)
            return true;
    return false;
}

// The character set the affix file declares; hunspell's default when it declares none.
std::string declaredCharset(std::string_view text) {
    const size_t at = text.starts_with("SET ") ? 0 : text.find("\nSET ");
    if (at == std::string_view::npos)
        return "ISO8859-1";
    // Skips the keyword, which is 4 characters at the start of the text and 5 with the line break
    // before it. "SET UTF-8" followed by a line break gives start 4, end 9 and the name "UTF-8".
    const size_t start = text.find_first_not_of(" \t", at + (at == 0 ? 4 : 5));
    const size_t end = text.find_first_of(" \t\r\n", start);
    return std::string(text.substr(start, end - start));
}

// A dictionary file begins with its number of words.
bool beginsWithWordCount(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string first;
    if (!std::getline(file, first))
        return false;
    // A UTF-8 byte order mark may stand before the count and would hide its first digit.
    if (first.starts_with("\xEF\xBB\xBF"))
        first.erase(0, 3);
    return !first.empty() && first.front() >= '0' && first.front() <= '9';
}

std::string cannotUse(const HunspellDictionary& dictionary, const std::string& why) {
    return "The dictionary " + dictionary.name + " cannot be used: " + why;
}

} // namespace

HunspellSpeller::Opened HunspellSpeller::open(const HunspellDictionary& dictionary,
                                              const std::string& personalPath) {
    const Result<std::string> aff = readWholeFile(dictionary.affPath);
    if (!aff)
        return {nullptr,
                cannotUse(dictionary, dictionary.affPath + ": " + aff.error().description() + ".")};
    if (!looksLikeAffixFile(*aff))
        return {nullptr, cannotUse(dictionary, dictionary.affPath + " is damaged.")};
    if (!beginsWithWordCount(dictionary.dicPath))
        return {nullptr,
                cannotUse(dictionary, dictionary.dicPath + " is empty, damaged or unreadable.")};
    const std::string charset = declaredCharset(*aff);
    auto toDictionary = CharsetConverter::between("UTF-8", charset);
    auto fromDictionary = CharsetConverter::between(charset, "UTF-8");
    // Both directions are needed: words go in through one, suggestions come back through the
    // other.
    if (!toDictionary || !fromDictionary)
        return {nullptr, cannotUse(dictionary, "its character set " + charset + " is unknown.")};
    auto hunspell =
        std::make_unique<Hunspell>(dictionary.affPath.c_str(), dictionary.dicPath.c_str());
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<HunspellSpeller> speller(
        new HunspellSpeller(dictionary.name, std::move(hunspell), std::move(*toDictionary),
                            std::move(*fromDictionary), personalPath));
    speller->addPersonalWords();
    return {std::move(speller), {}};
}

HunspellSpeller::HunspellSpeller(std::string name, std::unique_ptr<Hunspell> hunspell,
                                 CharsetConverter toDictionary, CharsetConverter fromDictionary,
                                 std::string personalPath)
    : name_(std::move(name)), hunspell_(std::move(hunspell)),
      toDictionary_(std::move(toDictionary)), fromDictionary_(std::move(fromDictionary)),
      personalPath_(std::move(personalPath)) {}

// Defined here because the header only declares Hunspell, and unique_ptr needs the complete type
// to delete it.
HunspellSpeller::~HunspellSpeller() = default;

void HunspellSpeller::addPersonalWords() {
    const Result<std::string> words = readWholeFile(personalPath_);
    // A list that cannot be read, such as one not yet created, simply adds no words.
    if (!words)
        return;
    std::string_view rest = *words;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        // Words the dictionary's set cannot hold are skipped; they stay in the file.
        if (const auto word = toDictionary_.convert(rest.substr(0, end)); word && !word->empty())
            hunspell_->add(*word);
        // Takes the line and one break character. After CR LF the LF is left over and gives an
        // empty piece, which is skipped above. The min covers a last line without a break.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

std::optional<std::string> HunspellSpeller::inDictionarySet(std::string_view word,
                                                            TextEncoding encoding) const {
    const auto utf8 = convertText(word, encoding, TextEncoding::Utf8);
    return utf8 ? toDictionary_.convert(*utf8) : std::nullopt;
}

bool HunspellSpeller::knows(std::string_view word, TextEncoding encoding) const {
    // The length is counted in bytes of the document's encoding. A word over the limit is reported
    // as unknown.
    if (word.size() > kLongestWord)
        return false;
    const auto spelt = inDictionarySet(word, encoding);
    // Without a spelling in the dictionary's set there is nothing to ask hunspell, so the word
    // passes as right.
    return !spelt || hunspell_->spell(*spelt);
}

std::vector<std::string> HunspellSpeller::suggest(std::string_view word,
                                                  TextEncoding encoding) const {
    const auto spelt =
        word.size() <= kLongestSuggested ? inDictionarySet(word, encoding) : std::nullopt;
    if (!spelt)
        return {};
    std::vector<std::string> words;
    for (const std::string& suggestion : hunspell_->suggest(*spelt)) {
        // Each suggestion goes back through UTF-8 to the document's encoding. One that does not
        // fit there or holds a control character is dropped, and the maximum counts only those
        // kept, so dropped ones use up no place.
        const auto utf8 = fromDictionary_.convert(suggestion);
        auto converted = utf8 ? convertText(*utf8, TextEncoding::Utf8, encoding) : std::nullopt;
        if (converted && !holdsControlCharacter(*converted) &&
            words.size() < static_cast<size_t>(kMostSuggestions))
            words.push_back(std::move(*converted));
    }
    return words;
}

AddedWord HunspellSpeller::add(std::string_view word, TextEncoding encoding) {
    const std::string_view trimmed = trimSpaces(word);
    const auto utf8 = convertText(trimmed, encoding, TextEncoding::Utf8);
    const auto spelt = utf8 ? toDictionary_.convert(*utf8) : std::nullopt;
    // Checked before anything is stored, so a refused word reaches neither hunspell nor the file.
    if (!spelt)
        return {false, std::nullopt,
                "The dictionary " + name_ + " cannot hold that word: it was not added."};
    AddedWord result;
    // Nothing but spaces: hunspell and the file are left alone.
    if (spelt->empty())
        return result;
    // Memory comes first, so the word is known at once even when the file cannot be written.
    hunspell_->add(*spelt);
    std::error_code ignored;
    // An error here is not reported by itself; the result of appendLine decides what the caller is
    // told.
    std::filesystem::create_directories(std::filesystem::path(personalPath_).parent_path(),
                                        ignored);
    // The file gets the UTF-8 form, not the dictionary's, because addPersonalWords() reads it back
    // as UTF-8.
    if (const Result<> appended = appendLine(personalPath_, *utf8); !appended)
        result.unwritten = appended.error();
    return result;
}

} // namespace quillet
