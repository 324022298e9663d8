/*
 * Loads document files within limits on size and line length, and builds the messages and bytes
 * that go with opening and saving. loadDocumentFile passes each block through an encoding scan and
 * a line watch before the sink gets it, so one pass over the file serves all three.
 * readDocumentFile is the same load with a string as its sink. In both results an empty refusal
 * means success.
 */
#include "shell/FileModule.h"

#include "platform/CommonDialog.h"
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillet {

namespace {

constexpr std::uintmax_t kMB = 1'000'000;

// Tenths of the unit, rounded, as "5.2".
std::string inTenths(std::uintmax_t bytes, std::uintmax_t unit) {
    // Adding half a tenth first rounds to the nearest: 5,260,000 bytes in megabytes is 5,310,000 /
    // 100,000 = 53, shown as "5.3".
    const std::uintmax_t tenths = (bytes + unit / 20) / (unit / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A size as people read it, in decimal units: "1.0 GB", "500 MB", "5.2 MB", "3 MB". A size of
// some megabytes keeps its tenths unless it is whole, so that a file just over a limit does not
// read as the limit itself. Worked out in whole numbers, so the decimal point is a point whatever
// the locale.
std::string readableSize(std::uintmax_t bytes) {
    constexpr std::uintmax_t kGB = 1'000 * kMB;
    if (bytes >= kGB)
        return inTenths(bytes, kGB) + " GB";
    // 3,000,001 bytes read "3.0 MB", while exactly 3,000,000 fall through to "3 MB".
    if (bytes < 100 * kMB && bytes % kMB != 0)
        return inTenths(bytes, kMB) + " MB";
    return std::to_string((bytes + kMB / 2) / kMB) + " MB";
}

} // namespace

std::string openSizeRefusal(std::uintmax_t size) {
    return "The file is too large to open: " + readableSize(size) + ". Open takes files up to " +
           readableSize(kOpenSizeLimit) + "; the command line and Recent Files take up to " +
           readableSize(kLargestDocument) + ".";
}

// With a longest of 5, "ab\ncdefgh" is first looked at through "ab\ncde". The break at index 2
// moves the start to "c", and the next six bytes hold no break, so a line of at least six bytes is
// found.
void LongLineWatch::add(std::string_view block) {
    // From each line's start a break must come within the next longest + 1 bytes; the last one
    // there starts the next window, so each step skips about `longest` bytes unread.
    const char* start = block.data();
    const char* const end = block.data() + block.size();
    while (!found_ && start < end) {
        // At least 1, since open_ never exceeds longest_: it grows only by a rest that is smaller
        // than this span.
        const size_t span = longest_ + 1 - open_;
        const auto rest = static_cast<size_t>(end - start);
        const size_t looked = std::min(span, rest);
        const auto* lineFeed = static_cast<const char*>(::memrchr(start, '\n', looked));
        // The search for CR covers just what follows the last LF, so the later of the two breaks
        // is used.
        const char* after = lineFeed ? lineFeed + 1 : start;
        const auto* carriageReturn = static_cast<const char*>(
            ::memrchr(after, '\r', static_cast<size_t>(start + looked - after)));
        const char* lastBreak = carriageReturn ? carriageReturn : lineFeed;
        if (lastBreak) {
            open_ = 0;
            start = lastBreak + 1;
        } else if (rest < span) {
            // The block ends before the window does, so the unfinished line's length carries over
            // to the next block. With a longest of 5 and three bytes open, the next window is
            // three bytes.
            open_ += rest;
            start = end;
        } else {
            found_ = true;
        }
    }
}

bool hasLineLongerThan(std::string_view text, size_t longest) {
    LongLineWatch watch(longest);
    watch.add(text);
    return watch.found();
}

DocumentLoad loadDocumentFile(const std::string& path, DocumentSink& sink) {
    EncodingScan encoding;
    LongLineWatch lines(kLongestLine);
    const Result<> read = readFileInBlocks(
        path, kLargestDocument, [&sink](std::uintmax_t size) { return sink.reserve(size); },
        [&](std::string_view block) {
            encoding.add(block);
            lines.add(block);
            // The block in which a line proves too long is not given to the sink, though earlier
            // blocks may be there already.
            return !lines.found() && sink.append(block);
        });
    // Tested before the read's own result, so that this reason wins over the general message.
    if (lines.found())
        return {TextEncoding::Utf8,
                refusalOf(path, "The file has a line too long to show; the longest is " +
                                    readableSize(kLongestLine) + ".")};
    if (!read) {
        // The size is wanted for the message; if it cannot be had, the plain "Can't open file"
        // text is used instead.
        const auto size = regularFileSize(path);
        if (read.error().number == EFBIG && size)
            return {TextEncoding::Utf8,
                    refusalOf(path, "The file is too large to open: " + readableSize(*size) +
                                        "; the largest is " + readableSize(kLargestDocument) +
                                        ".")};
        return {TextEncoding::Utf8, cantOpenMessage(path)};
    }
    return {encoding.encoding(), {}};
}

namespace {

class StringSink final : public DocumentSink {
public:
    bool reserve(std::uintmax_t bytes) override {
        // Reserving up front spares the appends from moving the text again and again as it grows.
        text.reserve(static_cast<size_t>(bytes));
        return true;
    }
    bool append(std::string_view block) override {
        text.append(block);
        return true;
    }
    std::string text;
};

} // namespace

DocumentRead readDocumentFile(const std::string& path) {
    StringSink sink;
    const DocumentLoad load = loadDocumentFile(path, sink);
    // What the sink holds is dropped on a refusal, so the caller gets the whole text or none.
    if (!load.refusal.empty())
        return {std::nullopt, load.refusal};
    return {std::move(sink.text), {}, load.encoding};
}

std::string savedFileBytes(std::string text) {
    // Empty text has no line end either, so it is saved as the two bytes CR LF.
    if (!text.ends_with('\n') && !text.ends_with('\r'))
        text += "\r\n";
    return text;
}

std::string SaveAsDialog(CommonDialog& dialog, const std::string& name) {
    FileDialogRequest request;
    request.fileName = name;
    request.filterIndex = 2;
    // A cancelled dialog gives no value, which becomes the empty string callers must test for
    // before writing.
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
