// config.dat as any bytes: what is read is usable, and Save Workspace changes records 3 to 7
// only and writes what reads back as the same workspace.
#include "FuzzSupport.h"

#include "platform/TextEncoding.h"
#include "shell/SettingsFile.h"
#include "support/ScriptedPlatform.h"

#include <algorithm>
#include <cmath>

using namespace quillet;

namespace {

constexpr std::size_t kFontSizeRecordEnd = 7 * kRecordSize;
constexpr std::size_t kWidthRecordStart = 2 * kRecordSize;

bool closeTo(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

// The written forms have no exponent, so a number under this is written as 0.
constexpr double kSmallestWritten = 1e-4;

// A number written and read again is the number itself, as far as the written form holds it.
void checkNumberRoundTrip(double value) {
    if (!std::isfinite(value))
        return;
    const auto fixed = leadingNumber(fixedNumberText(value));
    FUZZ_REQUIRE(fixed.has_value());
    // Four decimals round by at most 0.00005, and reading the digits back rounds once more.
    FUZZ_REQUIRE(std::fabs(*fixed - value) <= 0.0000501 + 1e-15 * std::fabs(value));
    if (std::fabs(value) < 1e38) {
        const auto single = leadingNumber(singleNumberText(value));
        FUZZ_REQUIRE(single.has_value());
        FUZZ_REQUIRE(closeTo(*single, value, 1e-6) || std::fabs(value) < kSmallestWritten);
    }
}

void checkUsable(const Workspace& workspace) {
    FUZZ_REQUIRE(workspace.frameWidth > 0 && workspace.frameWidth <= 9999999);
    FUZZ_REQUIRE(workspace.frameHeight > 0 && workspace.frameHeight <= 9999999);
    FUZZ_REQUIRE(workspace.editorFontSize >= 1 && workspace.editorFontSize <= 1000);
    FUZZ_REQUIRE(!workspace.editorFontName.empty());
    // The name is held as UTF-8; a record read as Windows-1252 may be longer in that form.
    const std::string& name = workspace.editorFontName;
    const auto eightBit = convertText(name, TextEncoding::Utf8, TextEncoding::Windows1252);
    FUZZ_REQUIRE(name.size() <= kRecordTextMax || (eightBit && eightBit->size() <= kRecordTextMax));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::inputText(data, size));
    if (const auto number = leadingNumber(bytes))
        checkNumberRoundTrip(*number);
    booleanText(bytes);

    const std::string path = fuzz::scratchFile(bytes, "config.dat");
    const Workspace read = readWorkspace(path);
    checkUsable(read);

    // Font sizes are read as whole points; the designed 8.5 would come back as 8.
    FontSpec font = read.editorFont();
    font.size = std::nearbyint(font.size);
    FUZZ_REQUIRE(saveWorkspace(path, read.frameWidth, read.frameHeight, font).ok());
    const std::string written = testing::readFileBytes(path);
    FUZZ_REQUIRE(written.size() == std::max(bytes.size(), kFontSizeRecordEnd));
    const std::size_t head = std::min(bytes.size(), kWidthRecordStart);
    FUZZ_REQUIRE(written.compare(0, head, bytes, 0, head) == 0);
    if (bytes.size() > kFontSizeRecordEnd)
        FUZZ_REQUIRE(
            written.compare(kFontSizeRecordEnd, std::string::npos, bytes, kFontSizeRecordEnd) == 0);

    const Workspace again = readWorkspace(path);
    FUZZ_REQUIRE(again.editorFont() == font);
    if (read.frameWidth < kSmallestWritten || read.frameHeight < kSmallestWritten)
        return 0;
    FUZZ_REQUIRE(closeTo(again.frameWidth, read.frameWidth, 1e-6));
    FUZZ_REQUIRE(closeTo(again.frameHeight, read.frameHeight, 1e-6));

    // What was written once is written again byte for byte.
    FUZZ_REQUIRE(saveWorkspace(path, again.frameWidth, again.frameHeight, again.editorFont()).ok());
    FUZZ_REQUIRE(testing::readFileBytes(path) == written);
    return 0;
}
