// Our handling of hunspell dictionaries on any bytes: the affix file's header is read without
// fault, text goes through the dictionary's character set and back unchanged, and a dictionary
// that is opened answers every word, its suggestions in the document's encoding; the fuzzed
// lines that hunspell's suggestions read are refused when they are no text of the declared set.
#include "FuzzSupport.h"

#include "spell/AffixFile.h"
#include "spell/HunspellSpeller.h"
#include "spell/SpellText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <string>

using namespace quillet;

namespace {

constexpr std::array<const char*, 6> kCharsets = {"UTF-8",  "ISO8859-1",        "ISO8859-3",
                                                  "KOI8-R", "microsoft-cp1251", "ISO8859-15"};

// The header's own readings of raw bytes.
void readHeader(std::string_view text) {
    const std::string charset = declaredCharset(text);
    FUZZ_REQUIRE(charset.find_first_of(" \t\n") == std::string::npos);
    const auto lines = static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
    if (auto toUtf8 = CharsetConverter::between(charset.empty() ? "UTF-8" : charset, "UTF-8"))
        FUZZ_REQUIRE(firstLineOutsideSet(text, *toUtf8) <= lines);
    looksLikeAffixFile(text);
}

// Text of the set comes back as it went: to UTF-8 and back.
void roundTrip(const std::string& charset, std::string_view text) {
    const auto toUtf8 = CharsetConverter::between(charset, "UTF-8");
    const auto fromUtf8 = CharsetConverter::between("UTF-8", charset);
    FUZZ_REQUIRE(toUtf8 && fromUtf8);
    if (const auto utf8 = toUtf8->convert(text)) {
        const auto back = fromUtf8->convert(*utf8);
        FUZZ_REQUIRE(back && *back == text);
    }
}

// The words that are text of the set, one a line, with their count first.
std::string wordsFile(const std::string& words, const CharsetConverter& toUtf8) {
    std::string lines;
    int count = 0;
    for (std::size_t from = 0; from < words.size();) {
        const std::size_t end = std::min(words.find('\n', from), words.size());
        const std::string word = words.substr(from, end - from);
        if (!word.empty() && word.find_first_of("\r\t /") == std::string::npos &&
            toUtf8.convert(word)) {
            lines += word + "\n";
            ++count;
        }
        from = end + 1;
    }
    return std::to_string(count) + "\n" + lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string charset =
        kCharsets[input.ConsumeIntegralInRange<std::size_t>(0, kCharsets.size() - 1)];
    const bool rawHeader = input.ConsumeBool();
    const std::string tryLine = input.ConsumeRandomLengthString(64);
    const std::string keyLine = input.ConsumeRandomLengthString(64);
    const std::string word = input.ConsumeRandomLengthString(HunspellSpeller::kLongestSuggested);
    const std::string words = input.ConsumeRemainingBytesAsString();

    readHeader(words);
    roundTrip(charset, tryLine);
    const auto toUtf8 = CharsetConverter::between(charset, "UTF-8");
    const std::string aff = rawHeader ? tryLine + "\n" + keyLine
                                      : "SET " + charset + "\nTRY " + tryLine + "\nKEY " + keyLine +
                                            "\nSFX S Y 1\nSFX S 0 s .\n";
    const HunspellDictionary dictionary{"xx_FUZZ",
                                        fuzz::scratchFile(wordsFile(words, *toUtf8), "xx.dic"),
                                        fuzz::scratchFile(aff, "xx.aff")};
    const HunspellSpeller::Opened opened =
        HunspellSpeller::open(dictionary, fuzz::scratchFolder() + "/personal.txt");
    if (!rawHeader) {
        const auto oneLine = [](const std::string& line) {
            return line.find_first_of(std::string_view("\n\0", 2)) == std::string::npos;
        };
        const bool sound = toUtf8->convert(tryLine) && toUtf8->convert(keyLine) &&
                           oneLine(tryLine) && oneLine(keyLine);
        FUZZ_REQUIRE(!sound || opened.speller);
    }
    if (!opened.speller) {
        FUZZ_REQUIRE(opened.error.starts_with("The dictionary xx_FUZZ cannot be used: "));
        return 0;
    }
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
        opened.speller->knows(word, encoding);
        for (const std::string& suggestion : opened.speller->suggest(word, encoding)) {
            FUZZ_REQUIRE(!holdsControlCharacter(suggestion));
            FUZZ_REQUIRE(encoding != TextEncoding::Utf8 ||
                         detectEncoding(suggestion) == TextEncoding::Utf8);
        }
    }
    return 0;
}
