// The CSS scanning on any text: the statements follow one another in order and inside the text,
// the completion's word starts at or before the caret, every colour found lies inside the text
// and reads as the colour it was taken for, a colour written back in its own notation reads as
// the colour chosen, and the page's regions lie in order inside the page.
#include "FuzzSupport.h"

#include "css/ColourSpots.h"
#include "css/CssCompletion.h"
#include "css/CssStatements.h"
#include "css/PageRegions.h"
#include "css/StyleSheetNames.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

using namespace quillet;

namespace {

void checkStatements(std::string_view css, bool declarationsOnly) {
    size_t next = 0;
    forEachCssStatement(css, declarationsOnly, [&](const CssStatement& statement) {
        FUZZ_REQUIRE(statement.start == next && statement.start <= statement.end);
        FUZZ_REQUIRE(statement.end <= css.size());
        FUZZ_REQUIRE(statement.plain.size() == statement.end - statement.start);
        next = statement.end + 1;
    });
}

void checkColours(std::string_view text, const std::vector<ColourSpot>& spots, std::uint32_t rgb) {
    for (const ColourSpot& spot : spots) {
        FUZZ_REQUIRE(spot.start < spot.end && spot.end <= text.size());
        const auto again = parseColour(text.substr(spot.start, spot.end - spot.start));
        FUZZ_REQUIRE(again && again->rgb() == spot.colour.rgb());
        const std::string written =
            writeColour(spot.colour, static_cast<std::uint8_t>(rgb >> 16),
                        static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 255);
        const auto chosen = parseColour(written);
        FUZZ_REQUIRE(chosen);
        // HSL rounds to whole percents, which moves a channel by a few steps at most.
        const int slack = spot.colour.notation == ColourValue::Notation::Hsl ? 4 : 0;
        for (int shift : {16, 8, 0}) {
            const int want = static_cast<int>((rgb >> shift) & 0xFF);
            const int got = static_cast<int>((chosen->rgb() >> shift) & 0xFF);
            FUZZ_REQUIRE(got - want <= slack && want - got <= slack);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool declarationsOnly = input.ConsumeBool();
    const auto caretShare = input.ConsumeIntegral<std::uint16_t>();
    const auto rgb = input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    const std::string text = input.ConsumeRemainingBytesAsString();

    checkStatements(text, declarationsOnly);
    const size_t caret = text.size() * caretShare / 0xFFFF;
    StyleSheetNames names = namesDefinedIn(text, declarationsOnly);
    const auto completion = cssCompletionAt(text, caret, declarationsOnly,
                                            [&]() -> const StyleSheetNames& { return names; });
    if (completion)
        FUZZ_REQUIRE(completion->wordStart >= 0 &&
                     static_cast<size_t>(completion->wordStart) <= caret);
    checkColours(text, coloursInCss(text, declarationsOnly), rgb);
    checkColours(text, coloursInPage(text), rgb);
    size_t after = 0;
    for (const CssRegion& region : cssRegionsOf(text)) {
        FUZZ_REQUIRE(region.start <= region.end && region.end <= text.size());
        FUZZ_REQUIRE(region.start >= after);
        after = region.end;
    }
    return 0;
}
