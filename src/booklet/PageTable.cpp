#include "booklet/PageTable.h"

#include "booklet/DocumentFile.h"
#include "platform/MessageBox.h"

#include <vector>

namespace quillet {

namespace {

// Follows the bytes of the file in order, starting pages as they end.
class PageCutter {
public:
    PageCutter(PageTable& table, MessageBox& messageBox) : table_(table), messageBox_(messageBox) {
        table_ = PageTable{};
        table_.pgcount = 1;
        table_.ptrarray[1] = 0;
    }

    // Looks at the block that begins at offset; false once the page limit has ended the scan.
    bool scan(const char* block, std::size_t size, std::int64_t offset) {
        for (std::size_t i = 0; i < size; ++i) {
            const char byte = block[i];
            if (byte == '\n') {
                if (++lines_ == kLinesPerPage && !startPage(offset + static_cast<std::int64_t>(i)))
                    return false;
            } else if (byte == '\f') {
                if (!startPage(offset + static_cast<std::int64_t>(i)))
                    return false;
            }
        }
        return true;
    }

    void finish(std::int64_t length) { table_.ptrarray[table_.pgcount + 1] = length; }

private:
    // A page ends with the byte at end; the next one begins after it.
    bool startPage(std::int64_t end) {
        lines_ = 0;
        if (table_.pgcount == kPageLimit) {
            messageBox_.inform(kTooManyPages, "Notice");
            table_.ptrarray[kPageLimit + 1] = end + 1;
            return false;
        }
        table_.ptrarray[++table_.pgcount] = end + 1;
        return true;
    }

    PageTable& table_;
    MessageBox& messageBox_;
    int lines_ = 0;
};

} // namespace

Result<> BuildArray(const std::string& path, PageTable& table, MessageBox& messageBox) {
    DocumentFile file;
    if (Result<> opened = file.open(path); !opened)
        return opened;
    PageCutter cutter(table, messageBox);
    std::vector<char> block(kReadBlock);
    std::int64_t length = 0;
    for (;;) {
        const Result<std::size_t> got = file.read(block.data(), block.size());
        if (!got)
            return got.error();
        if (*got == 0)
            break;
        if (!cutter.scan(block.data(), *got, length))
            return {};
        length += static_cast<std::int64_t>(*got);
    }
    cutter.finish(length);
    return {};
}

} // namespace quillet
