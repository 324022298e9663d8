#include "booklet/TextProfile.h"

#include "booklet/DocumentFile.h"
#include "booklet/PageTable.h"
#include "booklet/PclStream.h"

#include <vector>

namespace quillet {

void TextProfileScan::add(std::string_view block) {
    for (std::size_t lf = block.find('\n'); lf != std::string_view::npos && !bareLineFeeds_;
         lf = block.find('\n', lf + 1)) {
        const bool carriageReturn = lf == 0 ? afterCarriageReturn_ : block[lf - 1] == '\r';
        bareLineFeeds_ = !carriageReturn;
    }
    if (!block.empty())
        afterCarriageReturn_ = block.back() == '\r';
}

TextProfile TextProfileScan::profile() const {
    return TextProfile{bareLineFeeds_};
}

Result<TextProfile> profileFile(const std::string& path) {
    DocumentFile file;
    if (Result<> opened = file.open(path); !opened)
        return opened.error();
    TextProfileScan scan;
    std::vector<char> block(kReadBlock);
    for (;;) {
        const Result<std::size_t> got = file.read(block.data(), block.size());
        if (!got)
            return got.error();
        if (*got == 0)
            return scan.profile();
        scan.add(std::string_view(block.data(), *got));
    }
}

std::string setupAdditions(const TextProfile& profile) {
    std::string additions;
    // Line termination 2: LF is taken as CR LF and FF as CR FF.
    if (profile.bareLineFeeds)
        additions += std::string(1, ESC) + "&k2G";
    return additions;
}

} // namespace quillet
