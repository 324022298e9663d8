#pragma once

#include "platform/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quillet {

class MessageBox;

inline constexpr int kLinesPerPage = 66;
inline constexpr int kPageLimit = 512;
inline constexpr std::size_t kReadBlock = 16384;
inline constexpr const char* kTooManyPages = "Too may pages - printing only 512.";

// Where each page of the document file begins. ptrarray[k] (1 <= k <= pgcount) is the offset of
// page k's first byte, ptrarray[pgcount + 1] the offset just past its last page; every later entry
// is 0. Index 0 is not used.
struct PageTable {
    std::array<std::int64_t, kPageLimit + 2> ptrarray{};
    int pgcount = 0;

    std::int64_t pageStart(int page) const { return ptrarray[page]; }
    std::int64_t pageLength(int page) const { return ptrarray[page + 1] - ptrarray[page]; }
};

// Cuts the file at path into pages: 66 line feeds or a form feed end a page. A document of more
// than 512 pages is cut after page 512, with a notice. When the file cannot be opened or read the
// error comes back and table is unspecified.
Result<> BuildArray(const std::string& path, PageTable& table, MessageBox& messageBox);

} // namespace quillet
