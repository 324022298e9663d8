#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The file names a search in files takes, as typed: shell patterns parted by semicolons, such as
// "*.html;*.css;!vendor/*". A pattern starting with "!" leaves out what it matches. A pattern
// without a slash is matched against a name (a file's, or any folder's on its way), one with a
// slash against the path below the searched folder, where "*" reaches across slashes. No pattern
// to take in means every file.
class FilePatterns {
public:
    explicit FilePatterns(std::string_view typed = {});

    // The path is below the searched folder, parted by slashes, without a leading one.
    bool takesFile(std::string_view relativePath) const;
    // False for a folder that leaving-out patterns rule out whole, so it need not be read.
    bool entersFolder(std::string_view relativePath) const;

private:
    bool leftOut(std::string_view relativePath) const;

    std::vector<std::string> included_;
    std::vector<std::string> excluded_;
};

} // namespace quillet
