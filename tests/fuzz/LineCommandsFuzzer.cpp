// The line commands on any text and selection: each is undone in one step; Move Line Up then Down
// gives the text back; Sort keeps every line and every line end, the ends in their order; the
// others never fail.
#include "FuzzSupport.h"

#include "edit/LineCommands.h"
#include "support/MemoryTextControl.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

using namespace quillet;

namespace {

// Holds one more content than ends, since the last line has no end. Joining them alternately gives
// the text back, and an empty text is one empty content with no ends.
struct Split {
    std::vector<std::string> contents;
    std::vector<std::string> ends;
};

Split split(const std::string& text) {
    Split lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.contents.push_back(text.substr(start));
            return lines;
        }
        // A carriage return and line feed together are one end, so "a\r\nb\rc" gives contents a,
        // b, c and ends "\r\n", "\r". At the last byte compare sees one character only, which
        // counts as a single end.
        const std::size_t length = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.contents.push_back(text.substr(start, end - start));
        lines.ends.push_back(text.substr(end, length));
        start = end + length;
    }
}

MemoryTextControl selected(const std::string& text, long start, long length) {
    MemoryTextControl control(text);
    control.setSelStart(start);
    control.setSelLength(length);
    return control;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto startShare = input.ConsumeIntegral<std::uint16_t>();
    const auto lengthShare = input.ConsumeIntegral<std::uint16_t>();
    const std::string text = input.ConsumeRemainingBytesAsString();
    // The shares scale to the text: of 10 bytes, share 0x8000 starts at 5 and length share 0xFFFF
    // then takes the remaining 5. The selection can touch the end but not pass it.
    const auto start = static_cast<long>(text.size() * startShare / 0xFFFF);
    const auto length =
        static_cast<long>((text.size() - static_cast<std::size_t>(start)) * lengthShare / 0xFFFF);

    bool (*const commands[])(TextControl&) = {DeleteLines,
                                              MoveLinesUp,
                                              MoveLinesDown,
                                              JoinLines,
                                              SortLines,
                                              UpperCaseSelection,
                                              LowerCaseSelection,
                                              [](TextControl& control) { return DuplicateLineOrSelection(control, "\r\n"); }};
    for (const auto command : commands) {
        // A fresh control for each command keeps one command's undo steps out of the next one's
        // check.
        MemoryTextControl control = selected(text, start, length);
        if (command(control)) {
            control.undo();
            FUZZ_REQUIRE(control.text() == text);
            FUZZ_REQUIRE(!control.canUndo());
        } else {
            FUZZ_REQUIRE(control.text() == text);
        }
    }

    MemoryTextControl moved = selected(text, start, length);
    if (MoveLinesUp(moved)) {
        // The selection is not set again, so this also needs Move Line Up to leave it on the lines
        // it moved.
        FUZZ_REQUIRE(MoveLinesDown(moved));
        FUZZ_REQUIRE(moved.text() == text);
    }

    MemoryTextControl sorted = selected(text, start, length);
    SortLines(sorted);
    Split before = split(text);
    Split after = split(sorted.text());
    FUZZ_REQUIRE(before.ends == after.ends);
    // Sorting both sides compares the contents as a multiset: a lost or doubled line fails, while
    // the order SortLines chose is not checked.
    std::sort(before.contents.begin(), before.contents.end());
    std::sort(after.contents.begin(), after.contents.end());
    FUZZ_REQUIRE(before.contents == after.contents);
    return 0;
}
