// A session file as any bytes: what is read is usable, and writing it gives text that reads
// back as the same session, written again byte for byte.
#include "FuzzSupport.h"

#include "shell/SessionFile.h"

#include <set>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::inputText(data, size));
    const auto read = readSession(bytes);
    if (!read)
        return 0;
    const Session& session = read->session;
    FUZZ_REQUIRE(session.windows.size() <= kMostSessionWindows);
    std::set<std::string> paths;
    int active = 0;
    for (const SessionWindow& window : session.windows) {
        FUZZ_REQUIRE(!window.path.empty() && window.path.front() == '/');
        FUZZ_REQUIRE(window.path.find('\0') == std::string::npos);
        FUZZ_REQUIRE(paths.insert(window.path).second);
        FUZZ_REQUIRE(window.caret >= 0 && window.anchor >= 0 && window.firstVisibleLine >= 0);
        FUZZ_REQUIRE(window.place.width >= 0 && window.place.height >= 0);
        for (const long line : window.foldedLines)
            FUZZ_REQUIRE(line >= 0);
        active += window.active ? 1 : 0;
    }
    FUZZ_REQUIRE(active <= 1);

    const std::string written = sessionText(session);
    const auto again = readSession(written);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->session == session);
    FUZZ_REQUIRE(again->leftOut == 0);
    FUZZ_REQUIRE(sessionText(again->session) == written);
    return 0;
}
