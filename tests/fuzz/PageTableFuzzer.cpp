// The page table of any file, read a block at a time: each page but the last ends at a form feed
// or its 66th line feed, the last runs to the end of the file unless the page limit cut it, and
// the limit is announced exactly when it cuts.
#include "FuzzSupport.h"

#include "booklet/PageTable.h"
#include "support/ScriptedPlatform.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

using namespace quillet;

namespace {

// Whether page bytes hold no form feed and fewer than 66 line feeds before their last byte.
bool runsOn(std::string_view page) {
    const std::string_view inner = page.substr(0, page.empty() ? 0 : page.size() - 1);
    return inner.find('\f') == std::string_view::npos &&
           std::count(inner.begin(), inner.end(), '\n') < kLinesPerPage;
}

bool endsPage(std::string_view page) {
    if (page.empty() || !runsOn(page))
        return false;
    return page.back() == '\f' ||
           std::count(page.begin(), page.end(), '\n') == static_cast<long>(kLinesPerPage);
}

// Copies enough to cross the read blocks of the page cutter a few times.
constexpr std::size_t kLongestFile = 4 * kReadBlock;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto repeatTo = input.ConsumeIntegralInRange<std::size_t>(0, kLongestFile);
    const std::string piece = input.ConsumeRemainingBytesAsString();
    std::string file = piece;
    while (!piece.empty() && file.size() < repeatTo)
        file += piece;

    testing::ScriptedMessageBox messages;
    PageTable table;
    FUZZ_REQUIRE(BuildArray(fuzz::scratchFile(file), table, messages).ok());

    const int pages = table.pgcount;
    FUZZ_REQUIRE(pages >= 1 && pages <= kPageLimit);
    FUZZ_REQUIRE(table.ptrarray[1] == 0);
    for (int k = pages + 2; k < static_cast<int>(table.ptrarray.size()); ++k)
        FUZZ_REQUIRE(table.ptrarray[k] == 0);
    const std::string_view bytes(file);
    for (int page = 1; page <= pages; ++page) {
        FUZZ_REQUIRE(table.pageStart(page) <= table.pageStart(page + 1));
        FUZZ_REQUIRE(table.pageStart(page + 1) <= static_cast<std::int64_t>(file.size()));
        const std::string_view text =
            bytes.substr(static_cast<std::size_t>(table.pageStart(page)),
                         static_cast<std::size_t>(table.pageLength(page)));
        FUZZ_REQUIRE(page == pages ? runsOn(text) : endsPage(text));
    }
    // A last page that has ended can only be the 512th: the limit cuts the file there, even when
    // no byte follows.
    const std::string_view last = bytes.substr(static_cast<std::size_t>(table.pageStart(pages)),
                                               static_cast<std::size_t>(table.pageLength(pages)));
    const bool limited = endsPage(last);
    FUZZ_REQUIRE(!limited || pages == kPageLimit);
    FUZZ_REQUIRE(messages.shown.size() == (limited ? 1u : 0u));
    if (limited)
        FUZZ_REQUIRE(messages.shown[0].text == kTooManyPages);
    else
        FUZZ_REQUIRE(table.pageStart(pages + 1) == static_cast<std::int64_t>(file.size()));
    return 0;
}
