#include "platform/qt/QtServices.h"

#include "platform/qt/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace quillet {

namespace {

constexpr const char* kNoPrinter = "No printer is installed, so the document cannot be printed.";
constexpr const char* kPrinterFailed =
    "The document could not be printed: the printer reported an error.";

// The text as the lines of a plain-text document: CR LF breaks a line, and a final line end
// ends the last line instead of starting another one.
QString printedLines(const std::string& text) {
    QString lines = qs(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    return lines;
}

} // namespace

QtPrinter::QtPrinter(std::string pdfFile) : pdfFile_(std::move(pdfFile)) {}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::device() {
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!pdfFile_.empty()) {
            device_->setOutputFormat(QPrinter::PdfFormat);
            device_->setOutputFileName(qs(pdfFile_));
        }
    }
    return *device_;
}

std::string QtPrinter::printText(const std::string& text) {
    QPrinter& printer = device();
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
        return kNoPrinter;
    QPainter painter;
    if (!painter.begin(&printer))
        return kPrinterFailed;
    // Laid out at the printer's resolution on pages of its printable size, so the layout breaks
    // the lines and pages; the painter starts at the printable area's top left.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapping);
    document.setDocumentMargin(0);
    const QSizeF pageSize = printer.pageRect(QPrinter::DevicePixel).size();
    document.setPageSize(pageSize);
    document.setPlainText(printedLines(text));
    bool paged = true;
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !printer.newPage()) {
            paged = false;
            break;
        }
        const QRectF area(QPointF(0, page * pageSize.height()), pageSize);
        painter.save();
        painter.translate(0, -area.top());
        document.drawContents(&painter, area);
        painter.restore();
    }
    const bool ended = painter.end();
    if (!paged || !ended || printer.printerState() == QPrinter::Error)
        return kPrinterFailed;
    return "";
}

} // namespace quillet
