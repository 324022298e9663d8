#pragma once

#include "booklet/DocumentFile.h"
#include "booklet/PageTable.h"
#include "booklet/PclStream.h"
#include "booklet/TextProfile.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

// One half of a sheet side as the printer shows it: the header line and the page's lines.
struct PrintedHalf {
    int page = 0;
    // The 80-column header line, without its line breaks.
    std::string header;
    // The page text's lines, up to its first form feed, without their line ends.
    std::vector<std::string> lines;
};

// A sheet side of the booklet: an empty half is one with nothing printed, not even a header.
struct PrintedSide {
    int pass = 1;
    int side = 1;
    std::optional<PrintedHalf> right;
    std::optional<PrintedHalf> left;
};

// The lines of a page text: a line feed ends a line; a carriage return before it is dropped.
std::vector<std::string> pageLines(std::string_view text);

// The sheet sides of a booklet in the order the print job sends them, first pass then second,
// each read from the document file when it is asked for. The page table and the imposition are
// the print job's own.
class SheetSides {
public:
    // The document file at path, already cut into pages and profiled.
    SheetSides(std::string path, const PageTable& table, const TextProfile& profile,
               HeaderSettings header, Date date);
    // Cuts the file at path into pages, as the print job does, and profiles its bytes.
    static Result<SheetSides> load(std::string path, HeaderSettings header, Date date,
                                   MessageBox& messageBox);

    const TextProfile& profile() const { return profile_; }
    // The encoding the header lines are held in.
    TextEncoding headerEncoding() const { return header_.encoding; }

    int count() const { return 2 * sheets_; }
    // Sheet side index (from 0) in print order.
    Result<PrintedSide> side(int index);

private:
    Result<std::optional<PrintedHalf>> half(int page);

    std::string path_;
    PageTable table_;
    TextProfile profile_;
    HeaderSettings header_;
    Date date_;
    int padded_;
    int sheets_;
    DocumentFile document_;
};

// What a system printer does with the sheets: prints one side of them, both sides (turned on the
// short edge), or writes a file.
enum class PrinterSides { One, Two, File };

// The sheet sides each job prints, jobs in order. One-sided printing takes one job per pass, the
// paper put back between them; two-sided printing one job with each sheet's front and back in
// turn; a file one job in print order, as the preview shows it.
std::vector<std::vector<int>> printerJobs(int sideCount, PrinterSides printer);

} // namespace quillet
