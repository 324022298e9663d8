#pragma once

#include "booklet/JobErrors.h"
#include "booklet/PclStream.h"

#include <optional>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace quillet {

class DocumentHost;
class SheetSides;

// The booklet on the system's printers instead of a PCL printer's port: the same pages in the
// same order, drawn as the laser printer would print them.

// Opens a print preview of the sheet sides in print order, first pass then second.
void previewBooklet(DocumentHost& host, QWidget& parent, const std::string& path,
                    const HeaderSettings& header);

// Prints the sheet sides on a printer chosen in the print dialog: two-sided in one job where it
// can, else one pass after the other with the paper put back in between.
void printBookletOnPrinter(DocumentHost& host, QWidget& parent, const std::string& path,
                           const HeaderSettings& header);

// Draws the sides given, in that order, one to a page of printer, on a painter begun on it; stops
// at a side that cannot be read from the document file at path and gives the error.
std::optional<JobError> paintSheetSides(QPrinter& printer, QPainter& painter, SheetSides& sides,
                                        const std::vector<int>& order, const std::string& path);

} // namespace quillet
