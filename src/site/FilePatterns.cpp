/*
 * Splits a semicolon-separated list of shell patterns into those that take files in and those that
 * leave things out, then tests relative paths against both. The two lists are filled in the
 * constructor and only read afterwards. Leaving out wins over taking in, and whether a folder is
 * entered depends on the leaving-out list alone.
 */
#include "site/FilePatterns.h"

#include <algorithm>
#include <fnmatch.h>

namespace quillet {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool matches(const std::string& pattern, std::string_view name) {
    // With flags 0 a star also matches slashes and leading dots. The copy supplies the closing NUL
    // that a view does not promise.
    return ::fnmatch(pattern.c_str(), std::string(name).c_str(), 0) == 0;
}

bool hasSlash(const std::string& pattern) {
    return pattern.find('/') != std::string::npos;
}

std::string_view baseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

FilePatterns::FilePatterns(std::string_view typed) {
    while (!typed.empty()) {
        const auto semicolon = typed.find(';');
        std::string_view part = trimmed(typed.substr(0, semicolon));
        // After the last part, npos + 1 would wrap to 0 and read the same text again without end,
        // so typed is emptied instead.
        typed =
            semicolon == std::string_view::npos ? std::string_view{} : typed.substr(semicolon + 1);
        const bool exclude = !part.empty() && part.front() == '!';
        if (exclude)
            part = trimmed(part.substr(1));
        // A leading slash only anchors, which a pattern with a slash does anyway.
        while (part.size() > 1 && part.front() == '/')
            part.remove_prefix(1);
        if (part.empty())
            continue;
        (exclude ? excluded_ : included_).emplace_back(part);
    }
}

bool FilePatterns::leftOut(std::string_view relativePath) const {
    return std::any_of(excluded_.begin(), excluded_.end(), [&](const std::string& pattern) {
        if (hasSlash(pattern))
            return matches(pattern, relativePath);
        // Tries each name on the way: for "vendor/lib/a.js" the pattern "lib" fails on vendor,
        // then matches the second name.
        for (std::string_view rest = relativePath;;) {
            const auto slash = rest.find('/');
            if (matches(pattern, rest.substr(0, slash)))
                return true;
            if (slash == std::string_view::npos)
                return false;
            rest.remove_prefix(slash + 1);
        }
    });
}

bool FilePatterns::takesFile(std::string_view relativePath) const {
    if (leftOut(relativePath))
        return false;
    if (included_.empty())
        return true;
    return std::any_of(included_.begin(), included_.end(), [&](const std::string& pattern) {
        // Unlike leaving out, a pattern without a slash sees the last name only: "*.html" takes
        // "docs/a.html" by "a.html".
        return matches(pattern, hasSlash(pattern) ? relativePath : baseName(relativePath));
    });
}

bool FilePatterns::entersFolder(std::string_view relativePath) const {
    // "vendor/*" rules out the folder vendor itself, since it matches all below it.
    return !leftOut(relativePath) && !leftOut(std::string(relativePath) + '/');
}

} // namespace quillet
