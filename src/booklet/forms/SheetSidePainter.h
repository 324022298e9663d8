#pragma once

#include "booklet/SheetSides.h"
#include "booklet/TextProfile.h"

#include <QFont>
#include <QPointF>
#include <QSizeF>

class QPainter;
class QRectF;

namespace quillet {

// Draws a sheet side as the PCL job puts it on a laser printer's landscape sheet: characters at
// 16.66 to the inch, lines 5.45/48 inch apart below a top margin of two lines; the left half's
// page from column 0, the right half's from column 95, each as its header line, an empty line
// and the page's lines.
class SheetSidePainter {
public:
    // Page texts are read in the document's encoding, headers in the one they are held in.
    SheetSidePainter(TextEncoding pages, TextEncoding headers);

    // Draws side on the sheet, in painter's device units; a sheet smaller than the printer's
    // grid of columns and lines gets it scaled down.
    void paint(QPainter& painter, const QRectF& sheet, const PrintedSide& side);

private:
    void paintHalf(QPainter& painter, const PrintedHalf& half, int column);
    TextEncoding pages_;
    TextEncoding headers_;
    QFont font_;
    QPointF origin_;
    QSizeF cell_;
    double ascent_ = 0;
};

} // namespace quillet
