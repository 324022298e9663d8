#include "booklet/forms/SheetSidePainter.h"

#include "platform/qt/QtText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace quillet {

namespace {

constexpr double kColumnsPerInch = 16.66;
constexpr double kLineInches = 5.45 / 48;
constexpr int kTopMarginLines = 2;
// The left half runs from column 0 to 80, the right one from 95 to 175 (the macros' margins).
constexpr int kHalfColumns = 81;
constexpr int kLeftHalfColumn = 0;
constexpr int kRightHalfColumn = 95;
constexpr int kSheetColumns = kRightHalfColumn + kHalfColumns;
// The header line, the empty line after it and 66 lines of text.
constexpr int kSheetLines = kTopMarginLines + 2 + 66;
constexpr int kTabWidth = 8;

// A line as the printer sets it: tabs to the next multiple of eight, other control characters
// take no room, and what passes the half's right margin is not printed.
QString setLine(const QString& text) {
    QString line;
    line.reserve(std::min<qsizetype>(text.size(), kHalfColumns));
    for (const QChar c : text) {
        if (line.size() >= kHalfColumns)
            break;
        if (c == QLatin1Char('\t'))
            line += QString(kTabWidth - line.size() % kTabWidth, QLatin1Char(' '));
        else if (c.unicode() >= 0x20)
            line += c;
    }
    line.truncate(kHalfColumns);
    return line;
}

} // namespace

SheetSidePainter::SheetSidePainter(TextEncoding pages, TextEncoding headers)
    : pages_(pages), headers_(headers) {
    font_.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"),
                       QStringLiteral("Courier")});
    font_.setStyleHint(QFont::TypeWriter);
    font_.setFixedPitch(true);
    font_.setKerning(false);
    // A fixed-pitch font needs no shaping, which would take most of the drawing time.
    font_.setStyleStrategy(QFont::PreferNoShaping);
}

void SheetSidePainter::paint(QPainter& painter, const QRectF& sheet, const PrintedSide& side) {
    const QPaintDevice& device = *painter.device();
    const QSizeF printerCell(device.logicalDpiX() / kColumnsPerInch,
                             device.logicalDpiY() * kLineInches);
    const QSizeF grid(printerCell.width() * kSheetColumns, printerCell.height() * kSheetLines);
    const double scale =
        std::min({1.0, sheet.width() / grid.width(), sheet.height() / grid.height()});
    cell_ = printerCell * scale;
    origin_ = sheet.topLeft() + QPointF((sheet.width() - grid.width() * scale) / 2,
                                        (sheet.height() - grid.height() * scale) / 2);

    // The advance of a character grows with the point size: one column wide at this one.
    font_.setPointSizeF(12);
    const double advance = QFontMetricsF(font_, &device).horizontalAdvance(QLatin1Char('M'));
    font_.setPointSizeF(12 * cell_.width() / advance);
    ascent_ = QFontMetricsF(font_, &device).ascent();

    painter.save();
    painter.setFont(font_);
    painter.setPen(Qt::black);
    if (side.right)
        paintHalf(painter, *side.right, kRightHalfColumn);
    if (side.left)
        paintHalf(painter, *side.left, kLeftHalfColumn);
    painter.restore();
}

void SheetSidePainter::paintHalf(QPainter& painter, const PrintedHalf& half, int column) {
    const double x = origin_.x() + column * cell_.width();
    const auto baseline = [this](int line) {
        return origin_.y() + (kTopMarginLines + line) * cell_.height() + ascent_;
    };
    painter.drawText(QPointF(x, baseline(0)), qs(half.header, headers_));
    int line = 2;
    for (const std::string& text : half.lines)
        painter.drawText(QPointF(x, baseline(line++)), setLine(qs(text, pages_)));
}

} // namespace quillet
