// The help with tags on any text from any caret, in a window that may start inside a longer
// text: every walk over the tags moves one way and ends inside the window, and what the matching,
// the closing tags, the completion and the renaming give lies in the window where it belongs.
// Each input has a time bound of its own, so a walk that never ends or reads the window over and
// over is a finding.
#include "FuzzSupport.h"

#include "html/ClosingTags.h"
#include "html/TagCompletion.h"
#include "html/TagMatch.h"
#include "html/TagRename.h"
#include "html/Tags.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace quillet;

namespace {

// Seconds an input may take; flags on the command line come later and override it.
const char* const kTimeBound = "-timeout=5";

// Longer windows, made by repeating the input, show walks whose work grows faster than the text.
constexpr int kMaxRepeats = 32;

bool insideWindow(const TextWindow& text, const Tag& tag) {
    return text.begin() <= tag.start && tag.start < tag.nameStart && tag.nameStart < tag.nameEnd &&
           tag.nameEnd < tag.end && tag.end <= text.end();
}

void walk(const TextWindow& text, long from, bool forward) {
    TagWalker walker(text, from);
    long bound = from;
    long steps = 0;
    while (const auto tag = forward ? walker.next() : walker.previous()) {
        FUZZ_REQUIRE(++steps <= text.end() - text.begin());
        FUZZ_REQUIRE(insideWindow(text, *tag));
        FUZZ_REQUIRE(forward ? tag->start >= bound : tag->end <= bound);
        bound = forward ? tag->end : tag->start;
    }
}

void checkPair(const TextWindow& text, const ElementTags& pair) {
    FUZZ_REQUIRE(insideWindow(text, pair.opening) && insideWindow(text, pair.closing));
    FUZZ_REQUIRE(pair.opening.end <= pair.closing.start);
    // A stray closing tag of a void element pairs with its opening tag.
    FUZZ_REQUIRE(!pair.opening.closing && !pair.opening.selfClosing && pair.closing.closing);
    FUZZ_REQUIRE(pair.opening.named(pair.closing.name));
}

void checkSearches(const TextWindow& text, long caret, long anchor) {
    if (const auto tag = tagAround(text, caret)) {
        FUZZ_REQUIRE(insideWindow(text, *tag) && tag->start <= caret && caret < tag->end);
        if (const auto partner = matchingTag(text, *tag)) {
            FUZZ_REQUIRE(insideWindow(text, *partner) && partner->named(tag->name));
            FUZZ_REQUIRE(tag->closing ? partner->end <= tag->start : partner->start >= tag->end);
        }
    }
    if (const auto pair = tagPairAround(text, caret)) {
        checkPair(text, *pair);
        FUZZ_REQUIRE((pair->opening.start <= caret && caret < pair->opening.end) ||
                     (pair->closing.start <= caret && caret < pair->closing.end));
    }
    if (const auto open = innermostOpenElement(text, caret))
        FUZZ_REQUIRE(insideWindow(text, *open) && open->end <= caret && open->opensElement());
    const long start = std::min(caret, anchor);
    const long end = std::max(caret, anchor);
    if (const auto element = enclosingElement(text, start, end)) {
        checkPair(text, *element);
        FUZZ_REQUIRE(element->opening.start <= start && element->closing.end >= end);
    }
}

void checkTyping(const TextWindow& text, long caret) {
    if (const auto closing = closingTagToInsert(text, caret)) {
        const auto tag = tagAround(text, caret - 1);
        FUZZ_REQUIRE(tag && tag->end == caret && *closing == "</" + tag->name + ">");
    }
    if (const auto repeated = repeatedClosingTag(text, caret))
        FUZZ_REQUIRE(insideWindow(text, *repeated) && repeated->start == caret &&
                     repeated->closing);
    if (const auto completion = completionAt(text, caret)) {
        FUZZ_REQUIRE(completion->wordStart <= caret && completion->wordStart >= text.begin());
        FUZZ_REQUIRE(!completion->words.empty());
    }
}

// An edit at the caret as a key makes it: the bytes before it removed, others put in.
void checkRename(const TextWindow& text, long caret, long removed, const std::string& inserted) {
    const auto names = tagNamesAt(text, caret, caret);
    if (!names)
        return;
    FUZZ_REQUIRE(names->start <= caret && caret <= names->end);
    removed = std::min(removed, caret - text.begin());
    std::string bytes(text.slice(text.begin(), caret - removed));
    bytes += inserted;
    bytes += text.slice(caret, text.end());
    const TextWindow after(std::move(bytes), text.begin());
    const long delta = static_cast<long>(inserted.size()) - removed;
    const long newCaret = caret - removed + static_cast<long>(inserted.size());
    if (const auto change = partnerRename(after, *names, delta, newCaret)) {
        FUZZ_REQUIRE(after.begin() <= change->start && change->start <= change->end &&
                     change->end <= after.end());
        FUZZ_REQUIRE(!change->name.empty() &&
                     std::all_of(change->name.begin(), change->name.end(), isNameCharacter));
        FUZZ_REQUIRE(change->end <= names->start || change->start >= names->end + delta);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, const_cast<char*>(kTimeBound));
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto offset = input.ConsumeIntegralInRange<long>(0, 1L << 20);
    const auto repeats = input.ConsumeIntegralInRange<int>(1, kMaxRepeats);
    const auto caretShare = input.ConsumeIntegral<std::uint16_t>();
    const auto anchorShare = input.ConsumeIntegral<std::uint16_t>();
    const auto removed = input.ConsumeIntegralInRange<long>(0, 4);
    const std::string inserted = input.ConsumeRandomLengthString(4);
    const std::string piece = input.ConsumeRemainingBytesAsString();
    std::string bytes;
    for (int i = 0; i < repeats; ++i)
        bytes += piece;

    const TextWindow text(bytes, offset);
    const long length = static_cast<long>(bytes.size());
    const long caret = offset + length * caretShare / 0xFFFF;
    const long anchor = offset + length * anchorShare / 0xFFFF;
    for (const bool forward : {true, false})
        walk(text, caret, forward);
    checkSearches(text, caret, anchor);
    checkTyping(text, caret);
    checkRename(text, caret, removed, inserted);
    return 0;
}
