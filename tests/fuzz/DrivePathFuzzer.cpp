// Drive paths of any text mapped onto a small folder tree: a path without a drive letter stays
// as it is; a drive path becomes the root and its components, each either as written or as the
// one entry of its folder that matches it without regard to case.
#include "FuzzSupport.h"

#include "platform/DrivePath.h"
#include "support/ScriptedPlatform.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

using namespace quillet;
namespace fs = std::filesystem;

namespace {

std::string driveRoot;

std::vector<std::string> components(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("\\/", from), path.size());
        if (end > from)
            parts.emplace_back(path.substr(from, end - from));
        from = end + 1;
    }
    return parts;
}

bool sameLetters(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    driveRoot = fuzz::scratchFolder() + "/drive_c";
    for (const char* folder : {"WINDOWS/System", "Windows.old", "dos", "a b/C d"})
        fs::create_directories(driveRoot + "/" + folder);
    for (const char* file : {"AUTOEXEC.BAT", "config.sys", "WINDOWS/win.ini", "WINDOWS/SYSTEM.INI",
                             "WINDOWS/System/x.drv", "dos/Edit.com"})
        fuzz::scratchFile("", "drive_c/" + std::string(file));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path(fuzz::inputText(data, size));
    const std::string mapped = mapDrivePath(path, driveRoot);
    const bool drivePath =
        path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (!drivePath) {
        FUZZ_REQUIRE(mapped == path);
        return 0;
    }
    FUZZ_REQUIRE(mapped.starts_with(driveRoot));
    const std::vector<std::string> written = components(path.substr(2));
    const std::vector<std::string> found = components(mapped.substr(driveRoot.size()));
    FUZZ_REQUIRE(found.size() == written.size());
    fs::path folder = driveRoot;
    for (std::size_t i = 0; i < found.size(); ++i) {
        FUZZ_REQUIRE(sameLetters(found[i], written[i]));
        if (found[i] != written[i]) {
            std::error_code error;
            FUZZ_REQUIRE(fs::exists(folder / found[i], error));
        }
        folder /= found[i];
    }
    return 0;
}
