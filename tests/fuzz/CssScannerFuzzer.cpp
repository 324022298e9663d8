// The CSS scan of any bytes: every byte gets one of the CSS styles, the depth never goes below
// zero, and a scan resumed at each line's start from the state packed at the end of the line
// before (as a stylesheet's window keeps it) styles the bytes as one scan of the whole does.
#include "FuzzSupport.h"

#include "code/CssScanner.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const CssState start = input.ConsumeBool() ? kDeclarationList : CssState{};
    const std::string text = input.ConsumeRemainingBytesAsString();

    std::vector<unsigned char> whole(text.size(), 0xFF);
    const CssState end = styleCss(text, 0, text.size(), start, whole.data());
    FUZZ_REQUIRE(end.depth >= 0);
    for (const unsigned char style : whole)
        FUZZ_REQUIRE(style < kCssStyleLimit);

    std::vector<unsigned char> lines(text.size(), 0xFF);
    CssState state = start;
    size_t from = 0;
    while (from < text.size()) {
        const size_t lineEnd = text.find_first_of("\r\n", from);
        size_t to = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
        if (to < text.size() && text[to - 1] == '\r' && text[to] == '\n')
            ++to;
        state = CssState::unpack(styleCss(text, from, to, state, lines.data() + from).pack());
        from = to;
    }
    FUZZ_REQUIRE(lines == whole);
    FUZZ_REQUIRE(state == end);
    return 0;
}
