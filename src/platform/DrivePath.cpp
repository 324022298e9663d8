/*
 * Turns a drive-letter path into one below a root folder, walking its components left to right and
 * looking each up in the folder the earlier ones resolved to.
 */
#include "platform/DrivePath.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace quillet {

namespace fs = std::filesystem;

namespace {

// The entry of folder whose name equals component without regard to case; an exact match wins.
std::string matchEntry(const fs::path& folder, const std::string& component) {
    std::error_code error;
    if (fs::exists(folder / component, error))
        return component;
    // A folder that is missing or cannot be read sets error, which ends the search and leaves the
    // component as written.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (equalsIgnoringAsciiCase(name, component))
            return name;
    }
    return component;
}

} // namespace

std::string mapDrivePath(const std::string& path, const std::string& driveRoot) {
    const bool drivePath =
        path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (!drivePath)
        return path;
    fs::path mapped = driveRoot.empty() ? fs::path("/") : fs::path(driveRoot);
    // The letter is dropped here, so "D:\X" and "C:\X" map to the same file.
    std::string rest = path.substr(2);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    size_t from = 0;
    while (from <= rest.size()) {
        // The last component has no slash after it, so slash becomes rest.size() and from then
        // passes the end, which stops the loop.
        const size_t slash = std::min(rest.find('/', from), rest.size());
        const std::string component = rest.substr(from, slash - from);
        if (!component.empty())
            mapped /= matchEntry(mapped, component);
        from = slash + 1;
    }
    return mapped.string();
}

} // namespace quillet
