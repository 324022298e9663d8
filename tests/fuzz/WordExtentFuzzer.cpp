// The extent of a word in any text: it stays inside the text, always moves on, passes over only
// the marks and the break after the word, and does not change when more text follows a word
// that has already ended.
#include "FuzzSupport.h"

#include "spell/WordExtent.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool reachesEnd = input.ConsumeBool();
    const std::string more = input.ConsumeRandomLengthString(8);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const bool ended = text.find_first_of(" \n") != std::string::npos;
    const auto word = measureWord(text, reachesEnd);
    FUZZ_REQUIRE(word.has_value() == (ended || reachesEnd));
    if (!word)
        return 0;
    FUZZ_REQUIRE(0 <= word->length && word->length <= word->next);
    FUZZ_REQUIRE(word->next <= static_cast<long>(text.size()));
    FUZZ_REQUIRE(text.empty() || word->next > 0);

    const std::string_view selected = std::string_view(text).substr(0, word->length);
    FUZZ_REQUIRE(selected.find('\n') == std::string_view::npos);
    const std::size_t space = selected.find(' ');
    FUZZ_REQUIRE(space == std::string_view::npos || space + 1 == selected.size());
    const std::string_view passed =
        std::string_view(text).substr(word->length, word->next - word->length);
    FUZZ_REQUIRE(passed.find_first_not_of(".!:,; \r\n") == std::string_view::npos);

    if (ended) {
        const auto longer = measureWord(text + more, !reachesEnd);
        FUZZ_REQUIRE(longer && longer->length == word->length && longer->next == word->next);
    }
    return 0;
}
