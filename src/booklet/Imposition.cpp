/*
 * Works out by arithmetic which pages share each side of a booklet's sheets.
 */
#include "booklet/Imposition.h"

#include "booklet/PageTable.h"

namespace quillet {

int paddedPageCount(int pgcount) {
    return (pgcount + 3) / 4 * 4;
}

int sheetCount(int padded) {
    return padded / 4;
}

// For 8 padded pages, as right and left: pass 1 gives 1 and 8, then 3 and 6; pass 2 gives 5 and 4,
// then 7 and 2.
SheetSide sheetSide(int padded, int pass, int i) {
    const int sheets = sheetCount(padded);
    if (pass == 1)
        return {2 * i - 1, padded - 2 * (i - 1)};
    return {2 * sheets + 2 * i - 1, 2 * sheets - 2 * (i - 1)};
}

bool isBlankPage(const PageTable& table, int page) {
    return page > table.pgcount || table.ptrarray[page + 1] == 0;
}

} // namespace quillet
