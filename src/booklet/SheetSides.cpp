/*
 * Turns a document file into the sheet sides of a booklet, one at a time. SheetSides::load makes
 * the page table and the profile first; side then maps an index to a pass and a side, asks the
 * imposition which two pages belong there, and has half read each of them. printerJobs works on
 * indexes alone and arranges them for the kind of printer.
 */
#include "booklet/SheetSides.h"

#include "booklet/Imposition.h"

#include <numeric>

namespace quillet {

// A line feed at the very end adds no empty line: "a\r\nb\n" gives "a" and "b", while "\n\n" gives
// two empty lines.
std::vector<std::string> pageLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        // Without a line feed the whole rest is consumed; npos + 1 would wrap to 0 and the loop
        // would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// sheets_ is computed from padded_, so padded_ must stay declared before it in the class.
SheetSides::SheetSides(std::string path, const PageTable& table, const TextProfile& profile,
                       HeaderSettings header, Date date)
    : path_(std::move(path)), table_(table), profile_(profile), header_(std::move(header)),
      date_(date), padded_(paddedPageCount(table.pgcount)), sheets_(sheetCount(padded_)) {}

Result<SheetSides> SheetSides::load(std::string path, HeaderSettings header, Date date,
                                    MessageBox& messageBox) {
    PageTable table;
    if (const Result<> built = BuildArray(path, table, messageBox); !built)
        return built.error();
    const Result<TextProfile> profile = profileFile(path);
    if (!profile)
        return profile.error();
    // The path is moved only here, after both readings of the file have used it.
    return SheetSides(std::move(path), table, *profile, std::move(header), date);
}

Result<PrintedSide> SheetSides::side(int index) {
    PrintedSide printed;
    // With 3 sheets, index 1 is pass 1, side 2, and index 4 is pass 2, side 2. The index must be
    // below count().
    printed.pass = index < sheets_ ? 1 : 2;
    printed.side = index % sheets_ + 1;
    const SheetSide pages = sheetSide(padded_, printed.pass, printed.side);
    Result<std::optional<PrintedHalf>> right = half(pages.right);
    if (!right)
        return right.error();
    Result<std::optional<PrintedHalf>> left = half(pages.left);
    if (!left)
        return left.error();
    printed.right = std::move(*right);
    printed.left = std::move(*left);
    return printed;
}

Result<std::optional<PrintedHalf>> SheetSides::half(int page) {
    if (isBlankPage(table_, page))
        return std::optional<PrintedHalf>();
    // The file is opened at the first page that is not blank and stays open for later ones.
    if (!document_.isOpen())
        if (Result<> opened = document_.open(path_); !opened)
            return opened.error();
    std::string bytes(static_cast<std::size_t>(table_.pageLength(page)), '\0');
    const Result<std::size_t> got =
        document_.readAt(table_.pageStart(page), bytes.data(), bytes.size());
    if (!got)
        return got.error();
    // A read may return less than the table promised; the unread zero bytes must not become text.
    bytes.resize(*got);
    std::string header = Header(header_, page, date_);
    // Cuts off the two line breaks that Header appends.
    header.resize(kHeaderWidth);
    return std::optional<PrintedHalf>(
        PrintedHalf{page, std::move(header), pageLines(pageText(bytes))});
}

std::vector<std::vector<int>> printerJobs(int sideCount, PrinterSides printer) {
    const int sheets = sideCount / 2;
    std::vector<int> firstPass(static_cast<std::size_t>(sheets));
    std::iota(firstPass.begin(), firstPass.end(), 0);
    std::vector<int> secondPass(firstPass.size());
    std::iota(secondPass.begin(), secondPass.end(), sheets);
    switch (printer) {
    case PrinterSides::One:
        return {firstPass, secondPass};
    case PrinterSides::Two: {
        // The second pass prints the innermost sheet's back first: sheet i's back is its side
        // count - 1 - i.
        std::vector<int> job;
        // For 6 sides the job is 0, 5, 1, 4, 2, 3, while one-sided printing gives 0, 1, 2 and then
        // 3, 4, 5.
        for (const int front : firstPass) {
            job.push_back(front);
            job.push_back(sideCount - 1 - front);
        }
        return {job};
    }
    case PrinterSides::File:
        firstPass.insert(firstPass.end(), secondPass.begin(), secondPass.end());
        return {firstPass};
    }
    return {};
}

} // namespace quillet
