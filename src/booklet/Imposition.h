#pragma once

namespace quillet {

struct PageTable;

// The pages of one side of a sheet, printed landscape: the right half is sent first.
struct SheetSide {
    int right = 0;
    int left = 0;

    bool operator==(const SheetSide&) const = default;
};

// The page count rounded up to a multiple of 4: the pages on both sides of the folded sheets.
int paddedPageCount(int pgcount);
// The sheets of a booklet of P padded pages.
int sheetCount(int padded);

// Side i (from 1) of pass 1 or 2 of a booklet of P padded pages. The first pass prints the first
// side of every sheet; the second, after the paper is put back, the other sides.
SheetSide sheetSide(int padded, int pass, int i);

// A half that stays empty, without even its header: a page past the document's end, or the one
// page of an empty file.
bool isBlankPage(const PageTable& table, int page);

} // namespace quillet
