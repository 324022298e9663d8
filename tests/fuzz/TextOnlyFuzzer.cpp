// The page rules over any text: the underlines' scan and the Text Only pass, which read tags,
// their alt and title values and character references, keep to the text, move forward, and end;
// so does the scan of a plain text as prose. No word they report begins with a digit or a mark.
#include "FuzzSupport.h"

#include "platform/TextEncoding.h"
#include "spell/MisspelledWords.h"
#include "spell/SpellCheckPass.h"
#include "spell/WordListSpeller.h"
#include "support/MemoryTextControl.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

using namespace quillet;

namespace {

// Stopping at every unknown word is slow on long texts; the first ones tell enough.
constexpr std::size_t kMaxStops = 300;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto stepBytes = input.ConsumeIntegralInRange<long>(1, SpellCheckPass::kStepBytes);
    const auto cut = input.ConsumeIntegral<std::size_t>();
    Dictionary dictionary;
    const std::string words = input.ConsumeRandomLengthString(256);
    fuzz::storeLines(dictionary, words);
    const std::string text = input.ConsumeRemainingBytesAsString();
    const TextEncoding encoding = detectEncoding(text);
    WordListSpeller speller(dictionary, fuzz::scratchFolder() + "/ql_spell.dat");

    // The scan of the whole page, and of a part of it from where a scan may start.
    const long textLength = static_cast<long>(text.size());
    const long pageCut =
        pageScanStart(std::string_view(text).substr(0, text.empty() ? 0 : cut % text.size()));
    for (const auto& [scope, from] :
         {std::pair{WordScope::TextOnly, 0L}, std::pair{WordScope::TextOnly, pageCut},
          std::pair{WordScope::Prose, 0L}}) {
        const std::string_view scanned =
            std::string_view(text).substr(static_cast<std::size_t>(from));
        const MisspelledScan scan = findMisspelledWords(scanned, true, scope, speller, encoding);
        FUZZ_REQUIRE(scan.scanned == textLength - from);
        long after = 0;
        for (const MisspelledWord& word : scan.words) {
            FUZZ_REQUIRE(word.start >= after && word.length > 0);
            after = word.start + word.length;
            FUZZ_REQUIRE(after <= textLength - from);
            const char first = scanned[static_cast<std::size_t>(word.start)];
            FUZZ_REQUIRE(first == '&' || !std::ispunct(static_cast<unsigned char>(first)));
            FUZZ_REQUIRE(!std::isdigit(static_cast<unsigned char>(first)));
        }
    }

    // The pass stops at words in order, each inside the text, and ends.
    MemoryTextControl control(text);
    control.setEncoding(encoding);
    SpellCheckPass pass([&speller]() -> Speller& { return speller; },
                        [&control]() -> TextControl* { return &control; });
    pass.start(WordScope::TextOnly);
    long after = 0;
    std::size_t stops = 0;
    for (std::size_t steps = 0;; ++steps) {
        FUZZ_REQUIRE(steps <=
                     text.size() / static_cast<std::size_t>(stepBytes) + 2 * kMaxStops + 4);
        const SpellCheckPass::State state = pass.step(stepBytes);
        if (state == SpellCheckPass::State::Done)
            break;
        if (state != SpellCheckPass::State::Waiting)
            continue;
        FUZZ_REQUIRE(control.selStart() >= after && control.selLength() > 0);
        after = control.selStart() + control.selLength();
        FUZZ_REQUIRE(after <= textLength && pass.word() == control.selText());
        if (++stops == kMaxStops)
            pass.stop();
        pass.ignore();
    }
    return 0;
}
