// Loading the word list from any bytes ends, keeps what it stored findable, and does not depend
// on how much of the file each step takes.
#include "FuzzSupport.h"

#include "spell/LoadDictionary.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>
#include <vector>

using namespace quillet;

namespace {

// Loads the file with steps of stepBytes; returns the number of fields read.
int load(Dictionary& dictionary, const std::string& path, std::uint64_t stepBytes,
         std::size_t fileSize) {
    LoadDictionary loading(dictionary, path);
    std::size_t steps = 0;
    while (!loading.step(stepBytes)) {
        // Every step but the last takes at least one byte.
        FUZZ_REQUIRE(++steps <= fileSize + 1);
    }
    FUZZ_REQUIRE(loading.finished());
    FUZZ_REQUIRE(dictionary.size() <= loading.reads());
    return loading.reads();
}

void requireSame(const Dictionary& a, const Dictionary& b) {
    for (int bucket = 1; bucket <= Dictionary::kBuckets; ++bucket)
        FUZZ_REQUIRE(a.count(bucket) == b.count(bucket));
    std::vector<std::string_view> entries;
    a.forEachEntry([&](std::string_view entry) {
        FUZZ_REQUIRE(a.FindInDictionary(std::string(entry)));
        entries.push_back(entry);
        return true;
    });
    std::size_t at = 0;
    b.forEachEntry([&](std::string_view entry) {
        FUZZ_REQUIRE(at < entries.size() && entries[at++] == entry);
        return true;
    });
    FUZZ_REQUIRE(at == entries.size());
}

// Enough copies to cross the reader's buffer and to fill a bucket of single letters.
constexpr std::size_t kRepeatedSize = 70 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto stepBytes = input.ConsumeIntegralInRange<std::uint64_t>(1, 4096);
    const bool repeat = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    std::string file = text;
    while (repeat && !text.empty() && file.size() < kRepeatedSize)
        file += text;
    const std::string path = fuzz::scratchFile(file);

    Dictionary whole;
    const int reads = load(whole, path, LoadDictionary::kStepBytes, file.size());
    Dictionary stepwise;
    FUZZ_REQUIRE(load(stepwise, path, stepBytes, file.size()) == reads);
    requireSame(whole, stepwise);
    return 0;
}
