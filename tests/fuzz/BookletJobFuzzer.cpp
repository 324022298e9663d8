// A booklet job over any document: it ends, prints every page that has text, and when writes to
// the port fail and the user chooses OK it sends exactly the stream of a job without failures;
// when the user cancels, both files are closed.
#include "FuzzSupport.h"

#include "booklet/BookletJob.h"
#include "booklet/Imposition.h"
#include "booklet/TextProfile.h"
#include "support/ExpectedBooklet.h"
#include "support/ScriptedPlatform.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <deque>

using namespace quillet;

namespace {

// Steps the job until it ends; a job that runs on past any sensible number of steps is a fault.
BookletJob::State runJob(testing::ScriptedPlatform& services, const std::string& path,
                         const HeaderSettings& header) {
    BookletJob job(services.platform(), PrinterDevice{"/dev/lp0", false}, path, header);
    const std::size_t descriptorsAtStart = testing::openDescriptorsOn(fuzz::scratchFolder());
    constexpr int kMostSteps = 20 * (kPageLimit + 4) + 200;
    for (int steps = 0; job.state() == BookletJob::State::Running; ++steps) {
        FUZZ_REQUIRE(steps < kMostSteps);
        job.step();
    }
    FUZZ_REQUIRE(testing::openDescriptorsOn(fuzz::scratchFolder()) <= descriptorsAtStart);
    return job.state();
}

constexpr std::size_t kLongestDocument = 64 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    HeaderSettings header;
    header.printDate = input.ConsumeBool();
    header.printPageNumber = input.ConsumeBool();
    header.text = input.ConsumeRandomLengthString(100);
    const int failOpens = input.ConsumeIntegralInRange(0, 2);
    const int failWritesAfter = input.ConsumeIntegralInRange(-1, 3000);
    const int writeFailures = input.ConsumeIntegralInRange(1, 3);
    // The answers to the error boxes in turn: true for Cancel.
    std::deque<bool> cancels;
    for (int i = input.ConsumeIntegralInRange(0, 4); i > 0; --i)
        cancels.push_back(input.ConsumeBool());
    const auto repeatTo = input.ConsumeIntegralInRange<std::size_t>(0, kLongestDocument);
    const std::string piece = input.ConsumeRemainingBytesAsString();
    std::string document = piece;
    while (!piece.empty() && document.size() < repeatTo)
        document += piece;
    const std::string path = fuzz::scratchFile(document, "document.txt");

    testing::ScriptedPlatform clean;
    FUZZ_REQUIRE(runJob(clean, path, header) == BookletJob::State::Finished);
    FUZZ_REQUIRE(clean.port.opened.size() == 1 && clean.port.closes == 1);
    FUZZ_REQUIRE(clean.port.bytes.starts_with(PrintSetup()));
    // Each page's text, as the job cuts the file, reaches the printer in the printer's character
    // set.
    const Result<TextProfile> profile = profileFile(path);
    FUZZ_REQUIRE(profile.ok());
    PageTable pages;
    testing::ScriptedMessageBox pageLimitNotice;
    FUZZ_REQUIRE(BuildArray(path, pages, pageLimitNotice).ok());
    for (int page = 1; page <= pages.pgcount; ++page) {
        if (isBlankPage(pages, page))
            continue;
        const std::string_view text = pageText(
            std::string_view(document).substr(static_cast<std::size_t>(pages.pageStart(page)),
                                              static_cast<std::size_t>(pages.pageLength(page))));
        FUZZ_REQUIRE(clean.port.bytes.find(printerText(text, *profile)) != std::string::npos);
    }

    testing::ScriptedPlatform failing;
    failing.port.failOpens = failOpens;
    failing.port.openError = EBUSY;
    failing.port.failWritesAfter = failWritesAfter;
    failing.port.writeFailures = writeFailures;
    failing.port.writeError = EIO;
    bool cancelled = false;
    failing.messageBox.onShow = [&](const testing::ScriptedMessageBox::Shown& box) {
        if (box.title != "ERROR")
            return;
        const bool cancel = !cancels.empty() && cancels.front();
        if (!cancels.empty())
            cancels.pop_front();
        cancelled = cancelled || cancel;
        failing.messageBox.answers.push_back(cancel ? MessageAnswer::Cancel : MessageAnswer::Ok);
    };
    const BookletJob::State failingState = runJob(failing, path, header);
    const int opens =
        static_cast<int>(failing.port.opened.size()) - (failOpens - failing.port.failOpens);
    FUZZ_REQUIRE(failing.port.closes == opens);
    if (failingState == BookletJob::State::Finished) {
        FUZZ_REQUIRE(!cancelled);
        FUZZ_REQUIRE(failing.port.bytes == clean.port.bytes);
    } else {
        FUZZ_REQUIRE(failingState == BookletJob::State::Cancelled && cancelled);
        FUZZ_REQUIRE(clean.port.bytes.starts_with(failing.port.bytes));
    }
    return 0;
}
