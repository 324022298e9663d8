// Delete on any text: a selection goes as a whole; without one, Delete pressed until the end
// takes the rest of the text one character at a time, a CR LF or a well-formed UTF-8 sequence
// whole and any other byte alone, and leaves the text before the caret alone.
#include "FuzzSupport.h"

#include "edit/ClipboardCommands.h"
#include "platform/Utf8.h"
#include "support/MemoryTextControl.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto caretShare = input.ConsumeIntegral<std::uint16_t>();
    const auto selectionLength = input.ConsumeIntegralInRange<long>(0, 8);
    const std::string text = input.ConsumeRemainingBytesAsString();
    const auto caret = static_cast<long>(text.size() * caretShare / 0xFFFF);
    const auto at = static_cast<std::size_t>(caret);

    MemoryTextControl selected(text);
    selected.setSelStart(caret);
    selected.setSelLength(selectionLength);
    const long removed = selected.selLength();
    DeleteText(&selected);
    if (removed > 0)
        FUZZ_REQUIRE(selected.text() == text.substr(0, at) + text.substr(at + removed));

    MemoryTextControl control(text);
    control.setSelStart(caret);
    std::string_view rest = std::string_view(text).substr(at);
    while (!rest.empty()) {
        DeleteText(&control);
        const std::size_t taken = text.size() - static_cast<std::size_t>(control.textLength()) -
                                  (text.size() - at - rest.size());
        FUZZ_REQUIRE(
            taken ==
            (rest.starts_with("\r\n") ? 2 : static_cast<std::size_t>(utf8SequenceLength(rest))));
        FUZZ_REQUIRE(control.selStart() == caret && control.selLength() == 0);
        rest.remove_prefix(taken);
        FUZZ_REQUIRE(control.text() == text.substr(0, at) + std::string(rest));
    }
    const int changes = control.modificationCount();
    DeleteText(&control);
    FUZZ_REQUIRE(control.modificationCount() == changes);
    return 0;
}
