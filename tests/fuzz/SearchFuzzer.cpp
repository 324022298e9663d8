// Find on any text from any caret: for a search text of whole UTF-8 characters the hit is the
// one a plain search of the whole upper-cased text finds, whatever part of the text the search
// reads; for any search text a hit lies where the direction allows.
#include "FuzzSupport.h"

#include "edit/Search.h"
#include "platform/Utf8.h"
#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>

using namespace quillet;

namespace {

// A byte of 0x80 or more that decodes with length 1 is a stray, which makes the text ill-formed;
// empty text passes.
bool wellFormed(std::string_view bytes) {
    while (!bytes.empty()) {
        const Utf8Character character = decodeUtf8(bytes);
        if (character.length == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(character.length));
    }
    return true;
}

std::string upperCased(std::string bytes) {
    upperCaseInPlace(bytes);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Saved inputs depend on the order of these reads, and the text must come last because it
    // takes all that is left.
    FuzzedDataProvider input(data, size);
    SearchState search;
    search.SearchDirection = input.ConsumeBool() ? kSearchDown : kSearchUp;
    search.FreshSearch = input.ConsumeBool();
    const bool continuing = input.ConsumeBool();
    const auto caretShare = input.ConsumeIntegral<std::uint16_t>();
    search.SearchText = input.ConsumeRandomLengthString(32);
    const std::string text = input.ConsumeRemainingBytesAsString();

    MemoryTextControl control(text);
    // Scales the share to a byte offset from 0 to the text's size: 10 bytes with share 32768 give
    // 5, and 65535 gives 10. It may fall inside a character.
    const long caret = static_cast<long>(text.size() * caretShare / 0xFFFF);
    control.setSelStart(caret);
    // A start equal to the caret marks an unmoved hit; caret + 1 makes sure the two differ.
    search.LastSearchStart = continuing ? caret : caret + 1;
    // Worked out before the call, since FindText leaves FreshSearch false.
    const bool down = search.SearchDirection == kSearchDown;
    // Find Next from an unmoved hit steps past it.
    const bool stepsPast = down && continuing && !search.FreshSearch;
    testing::ScriptedMessageBox messages;
    const bool found = FindText(search, control, messages);

    FUZZ_REQUIRE(search.LastSearchStart == control.selStart());
    FUZZ_REQUIRE(!search.FreshSearch);
    // Returns before the plain search, where an empty needle would match at any position.
    if (search.SearchText.empty()) {
        FUZZ_REQUIRE(!found && messages.shown.empty() && control.selStart() == caret);
        return 0;
    }
    FUZZ_REQUIRE(messages.shown.size() == (found ? 0u : 1u));
    const long length = static_cast<long>(search.SearchText.size());
    if (found) {
        FUZZ_REQUIRE(control.selLength() == length);
        FUZZ_REQUIRE(control.selStart() + length <= static_cast<long>(text.size()));
    } else {
        FUZZ_REQUIRE(control.selStart() == caret && control.selLength() == 0);
    }

    // Upper-casing keeps byte positions, so an offset in the haystack is also one in the text.
    const std::string needle = upperCased(search.SearchText);
    const std::string haystack = upperCased(text);
    std::optional<long> expected;
    std::size_t at = std::string::npos;
    // Stepping past a caret at the end would start beyond the text, so no hit is expected.
    // Upwards, a hit must start before the caret but may run over it: "ab" in "abab" from caret 3
    // is found at 2. Caret 0 is left out because -1 would become npos and search everything.
    if (down && caret + (stepsPast ? 1 : 0) <= static_cast<long>(text.size()))
        at = haystack.find(needle, static_cast<std::size_t>(caret + (stepsPast ? 1 : 0)));
    else if (!down && caret > 0)
        at = haystack.rfind(needle, static_cast<std::size_t>(caret - 1));
    if (at != std::string::npos)
        expected = static_cast<long>(at);

    // A stray byte in the search text can match part of a character, where the plain search is no
    // guide, so only the direction is checked then.
    if (wellFormed(search.SearchText)) {
        FUZZ_REQUIRE(found == expected.has_value());
        FUZZ_REQUIRE(!found || control.selStart() == *expected);
    } else if (found) {
        FUZZ_REQUIRE(down ? control.selStart() >= caret + (stepsPast ? 1 : 0)
                          : control.selStart() < caret);
    }
    return 0;
}
