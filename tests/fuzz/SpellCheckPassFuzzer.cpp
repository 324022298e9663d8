// The check pass over any text, read a block at a time and run in steps of any size, stops at
// exactly the words that a walk over the whole text with the word extent finds unknown.
#include "FuzzSupport.h"

#include "platform/TextEncoding.h"
#include "spell/SpellCheckPass.h"
#include "spell/SpellText.h"
#include "spell/WordExtent.h"
#include "support/MemoryTextControl.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace quillet;

namespace {

struct Stop {
    long start;
    long length;
    bool operator==(const Stop&) const = default;
};

// Stopping at every unknown word is slow on long texts; the first ones tell enough.
constexpr std::size_t kMaxStops = 300;
// Texts this long are read in several blocks.
constexpr std::size_t kLongestText = 3 * SpellCheckPass::kStepBytes / 2;

// The word as the list holds it, in Windows-1252 capitals; a word the list cannot hold is unknown.
bool unknown(const Dictionary& dictionary, std::string_view selected, TextEncoding encoding) {
    if (selected.empty() || selected.front() == ' ')
        return false;
    const std::string_view word = trimTrailingSpaces(selected);
    if (std::string_view("\r\n \t").find(word.front()) != std::string_view::npos)
        return false;
    const std::optional<std::string> lookup = dictionaryEntry(word, encoding);
    return !lookup || !dictionary.FindInDictionary(*lookup);
}

std::vector<Stop> expectedStops(const Dictionary& dictionary, std::string_view text,
                                TextEncoding encoding) {
    std::vector<Stop> stops;
    long position = 0;
    while (position < static_cast<long>(text.size()) && stops.size() < kMaxStops) {
        const auto word = measureWord(text.substr(static_cast<std::size_t>(position)), true);
        FUZZ_REQUIRE(word && word->next > 0);
        if (unknown(dictionary,
                    text.substr(static_cast<std::size_t>(position),
                                static_cast<std::size_t>(word->length)),
                    encoding))
            stops.push_back({position, word->length});
        position += word->next;
    }
    return stops;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto repeatTo = input.ConsumeIntegralInRange<std::size_t>(0, kLongestText);
    const auto stepShare = input.ConsumeIntegralInRange<long>(1, 64);
    Dictionary dictionary;
    const std::string words = input.ConsumeRandomLengthString(256);
    fuzz::storeLines(dictionary, words);
    const std::string piece = input.ConsumeRemainingBytesAsString();
    std::string text = piece;
    while (!piece.empty() && text.size() < repeatTo)
        text += piece;

    MemoryTextControl control(text);
    control.setEncoding(detectEncoding(text));
    const std::vector<Stop> expected = expectedStops(dictionary, text, control.encoding());
    SpellCheckPass pass(dictionary, fuzz::scratchFolder() + "/ql_spell.dat",
                        [&control]() -> TextControl* { return &control; });
    // Steps of at least a 64th of the text keep the number of block reads small.
    const long stepBytes = std::max(1L, static_cast<long>(text.size()) * stepShare / 64);
    pass.start();
    std::vector<Stop> stops;
    for (std::size_t steps = 0;; ++steps) {
        FUZZ_REQUIRE(steps <=
                     text.size() / static_cast<std::size_t>(stepBytes) + 2 * expected.size() + 4);
        const SpellCheckPass::State state = pass.step(stepBytes);
        if (state == SpellCheckPass::State::Done)
            break;
        if (state != SpellCheckPass::State::Waiting)
            continue;
        const Stop stop{control.selStart(), control.selLength()};
        FUZZ_REQUIRE(stops.size() < expected.size() && stop == expected[stops.size()]);
        FUZZ_REQUIRE(pass.word() == control.selText());
        stops.push_back(stop);
        if (stops.size() == kMaxStops)
            pass.stop();
        pass.ignore();
    }
    FUZZ_REQUIRE(stops == expected);
    return 0;
}
