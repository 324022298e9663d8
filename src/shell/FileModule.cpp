#include "shell/FileModule.h"

#include "platform/CommonDialog.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstring>

namespace quillet {

namespace {

// A size as people read it, in decimal units: "1.0 GB", "500 MB". Worked out in whole numbers, so
// the decimal point is a point whatever the locale.
std::string readableSize(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMB = 1'000'000;
    constexpr std::uintmax_t kGB = 1'000 * kMB;
    if (bytes >= kGB) {
        const std::uintmax_t tenths = (bytes + kGB / 20) / (kGB / 10);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " GB";
    }
    return std::to_string((bytes + kMB / 2) / kMB) + " MB";
}

} // namespace

bool hasLineLongerThan(std::string_view text, size_t longest) {
    // From each line's start, a break must come within the next longest + 1 bytes; the last one
    // there starts the next window, so each step skips about `longest` bytes unread.
    const char* start = text.data();
    const char* end = text.data() + text.size();
    while (static_cast<size_t>(end - start) > longest) {
        const size_t span = longest + 1;
        const auto* lineFeed = static_cast<const char*>(::memrchr(start, '\n', span));
        const char* after = lineFeed ? lineFeed + 1 : start;
        const auto* carriageReturn = static_cast<const char*>(
            ::memrchr(after, '\r', static_cast<size_t>(start + span - after)));
        const char* lastBreak = carriageReturn ? carriageReturn : lineFeed;
        if (!lastBreak)
            return true;
        start = lastBreak + 1;
    }
    return false;
}

DocumentRead readDocumentFile(const std::string& path) {
    Result<std::string> content = readWholeFile(path, kLargestDocument);
    if (!content) {
        const auto size = regularFileSize(path);
        if (content.error().number == EFBIG && size)
            return {std::nullopt, "The file is too large to open: " + readableSize(*size) +
                                      "; the largest is " + readableSize(kLargestDocument) + "."};
        return {std::nullopt, cantOpenMessage(path)};
    }
    if (hasLineLongerThan(*content, kLongestLine))
        return {std::nullopt, "The file has a line too long to show; the longest is " +
                                  readableSize(kLongestLine) + "."};
    return {std::move(*content), {}};
}

std::string SaveAsDialog(CommonDialog& dialog, const std::string& name) {
    FileDialogRequest request;
    request.fileName = name;
    request.filterIndex = 2;
    return dialog.showSave(request).value_or(std::string());
}

std::string closeQuestion(const std::string& caption) {
    return "The text in [" + caption + "] has changed.\r\nDo you want to save the changes?";
}

std::string reloadQuestion(const std::string& caption) {
    return "The file [" + caption +
           "] has been changed by another program.\r\nDo you want to reload it?";
}

std::string reloadOverChangesQuestion(const std::string& caption) {
    return "The text in [" + caption +
           "] has changed.\r\nDo you want to reload the file and lose the changes?";
}

std::string overwriteQuestion(const std::string& caption) {
    return "The file [" + caption +
           "] has been changed by another program since it was opened.\r\nDo you want to "
           "overwrite it?";
}

} // namespace quillet
