/*
 * Opens a hunspell dictionary after a row of checks and then answers questions about words through
 * it. Words pass through UTF-8 on their way between the document's encoding and the dictionary's
 * set. open() hands the personal words to hunspell before it gives the speller out, so they are
 * known from the first lookup. add() gives a new word to hunspell and appends it to that same
 * personal file, one word to a line, as addPersonalWords() reads it.
 */
#include "spell/HunspellSpeller.h"

#include "platform/Files.h"
#include "platform/PathSafety.h"
#include "spell/AffixFile.h"
#include "spell/SpellText.h"
#include "spell/Suggestions.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace quillet {

namespace {

// The largest files taken. The largest dictionaries in use have .dic files of under 10 MB and
// .aff files of a few; hunspell reads a .dic file at about 25 MB a second into some seven times
// its size of memory, so a bound of three times the largest holds the window for a second or so.
constexpr std::uintmax_t kLargestAffixFile = 16 * 1024 * 1024;
constexpr std::uintmax_t kLargestWordsFile = 32 * 1024 * 1024;

// Why the file cannot be taken, found without opening it: a pipe or a device would hold the
// open or the read.
std::optional<std::string> refusal(const std::string& path, std::uintmax_t largest) {
    // No size comes back for a missing file and for one that is not regular, so exists() is asked
    // as well, to tell the two apart in the message.
    const std::optional<std::uintmax_t> size = regularFileSize(path);
    std::error_code ignored;
    if (!size && !std::filesystem::exists(path, ignored))
        return path + ": " + SystemError{ENOENT}.description() + ".";
    if (!size)
        return path + " is not a regular file.";
    // A file of exactly the largest size is still taken.
    if (*size > largest)
        return path + " is larger than " + std::to_string(largest / (1024 * 1024)) + " MB.";
    return std::nullopt;
}

// A dictionary file begins with its number of words.
bool beginsWithWordCount(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string first;
    if (!std::getline(file, first))
        return false;
    // A UTF-8 byte order mark may stand in front of the count; its three bytes would hide the
    // digit.
    if (first.starts_with("\xEF\xBB\xBF"))
        first.erase(0, 3);
    // One leading digit is enough: "62118" passes and "apple" does not.
    return !first.empty() && first.front() >= '0' && first.front() <= '9';
}

std::string cannotUse(const HunspellDictionary& dictionary, const std::string& why) {
    return "The dictionary " + dictionary.name + " cannot be used: " + why;
}

} // namespace

HunspellSpeller::Opened HunspellSpeller::open(const HunspellDictionary& dictionary,
                                              const std::string& personalPath) {
    // Both files are looked at before either is opened, and the first refusal is the one reported.
    for (const auto& [path, largest] : {std::pair{dictionary.affPath, kLargestAffixFile},
                                        std::pair{dictionary.dicPath, kLargestWordsFile}})
        if (const auto refused = refusal(path, largest))
            return {nullptr, cannotUse(dictionary, *refused)};
    // Read once for the checks that follow: the file's form, the character set it names, and its
    // lines against that set.
    const Result<std::string> aff = readWholeFile(dictionary.affPath, kLargestAffixFile);
    if (!aff)
        return {nullptr,
                cannotUse(dictionary, dictionary.affPath + ": " + aff.error().description() + ".")};
    if (!looksLikeAffixFile(*aff))
        return {nullptr, cannotUse(dictionary, dictionary.affPath + " is damaged.")};
    if (!beginsWithWordCount(dictionary.dicPath))
        return {nullptr,
                cannotUse(dictionary, dictionary.dicPath + " is empty, damaged or unreadable.")};
    const std::string charset = declaredCharset(*aff);
    if (charset.empty())
        return {nullptr, cannotUse(dictionary, dictionary.affPath + " names no character set.")};
    // Both directions are needed: words go in through one converter and suggestions come back
    // through the other.
    auto toDictionary = CharsetConverter::between("UTF-8", charset);
    auto fromDictionary = CharsetConverter::between(charset, "UTF-8");
    if (!toDictionary || !fromDictionary)
        return {nullptr, cannotUse(dictionary, "its character set " + charset + " is unknown.")};
    if (const std::size_t line = firstLineOutsideSet(*aff, *fromDictionary); line != 0)
        return {nullptr,
                cannotUse(dictionary, dictionary.affPath + ", line " + std::to_string(line) +
                                          ", holds bytes that are not " + charset + " text.")};
    // hunspell gets the paths and reads the files itself. Its constructor returns no error, so
    // whatever is to be refused must have been refused above.
    auto hunspell =
        std::make_unique<Hunspell>(dictionary.affPath.c_str(), dictionary.dicPath.c_str());
    // The constructor is private, which std::make_unique could not call.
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

// Defined here, where Hunspell is a complete type: the header merely declares it, and the
// unique_ptr needs the full type to delete it.
HunspellSpeller::~HunspellSpeller() = default;

void HunspellSpeller::addPersonalWords() {
    // There may be no personal list yet; that, like a list that cannot be read, leaves the
    // dictionary without personal words and is not reported.
    if (!regularFileSize(personalPath_))
        return;
    const Result<std::string> words = readWholeFile(personalPath_);
    if (!words)
        return;
    std::string_view rest = *words;
    while (!rest.empty()) {
        // CR and LF each end a line, so CR LF leaves an empty line between two words, which the
        // check for an empty word drops.
        const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        if (const auto word = toDictionary_.convert(rest.substr(0, end)); word && !word->empty())
            hunspell_->add(*word);
        // The line end goes with the word. A last line without one has nothing more to take, and
        // removing more than is there would be undefined.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

std::optional<std::string> HunspellSpeller::inDictionarySet(std::string_view word,
                                                            TextEncoding encoding) const {
    // The converter starts from UTF-8, hence two steps; the result is null when either of them
    // fails.
    const auto utf8 = convertText(word, encoding, TextEncoding::Utf8);
    return utf8 ? toDictionary_.convert(*utf8) : std::nullopt;
}

bool HunspellSpeller::knows(std::string_view word, TextEncoding encoding) const {
    // The length is in bytes of the document's encoding. A word that is too long counts as
    // unknown, while one that cannot be converted counts as known.
    if (word.size() > kLongestWord)
        return false;
    const auto spelt = inDictionarySet(word, encoding);
    return !spelt || hunspell_->spell(*spelt);
}

std::vector<std::string> HunspellSpeller::suggest(std::string_view word,
                                                  TextEncoding encoding) const {
    // A word that is too long and one that cannot be converted end alike, with no suggestions.
    const auto spelt =
        word.size() <= kLongestSuggested ? inDictionarySet(word, encoding) : std::nullopt;
    if (!spelt)
        return {};
    std::vector<std::string> words;
    for (const std::string& suggestion : hunspell_->suggest(*spelt)) {
        const auto utf8 = fromDictionary_.convert(suggestion);
        auto converted = utf8 ? convertText(*utf8, TextEncoding::Utf8, encoding) : std::nullopt;
        // Suggestions that the document cannot hold, or that hold control characters, are dropped
        // before they count, so later ones can still fill the list up to kMostSuggestions.
        if (converted && !holdsControlCharacter(*converted) &&
            words.size() < static_cast<size_t>(kMostSuggestions))
            words.push_back(std::move(*converted));
    }
    return words;
}

AddedWord HunspellSpeller::add(std::string_view word, TextEncoding encoding) {
    const std::string_view trimmed = trimSpaces(word);
    const auto utf8 = convertText(trimmed, encoding, TextEncoding::Utf8);
    // Both forms are kept, as hunspell takes the dictionary's set and the personal file UTF-8. A
    // word that fails to convert has changed neither.
    const auto spelt = utf8 ? toDictionary_.convert(*utf8) : std::nullopt;
    if (!spelt)
        return {false, std::nullopt,
                "The dictionary " + name_ + " cannot hold that word: it was not added.",
                std::nullopt};
    AddedWord result;
    // A word of nothing but spaces is no failure: the result stays as it was made and nothing is
    // written.
    if (spelt->empty())
        return result;
    // Comes before the file is written, so hunspell has the word even when the append fails.
    hunspell_->add(*spelt);
    // The folder has to be there before a file in it can be appended to.
    makePrivateFolder(std::filesystem::path(personalPath_).parent_path().string());
    noteAppended(result, appendLine(personalPath_, *utf8, ListLock::Take, FileAccess::Private),
                 personalPath_, *utf8, FileAccess::Private);
    return result;
}

} // namespace quillet
