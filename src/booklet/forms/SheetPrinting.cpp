/*
 * Shows the booklet in a preview or prints it on a system printer. Both ways load the sides with
 * loadSides and hand paintSheetSides a list of side indexes; the preview takes them in print
 * order, the printer as printerJobs splits them. Pages are read while painting, so a file error
 * can still turn up after the first sides are drawn. Errors come back as values and are shown by
 * the two entry functions or loadSides.
 */
#include "booklet/forms/SheetPrinting.h"

#include "booklet/BookletJob.h"
#include "booklet/SheetSides.h"
#include "booklet/forms/SheetSidePainter.h"
#include "shell/forms/DocumentHost.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <numeric>
#include <optional>

namespace quillet {

namespace {

void showError(Platform& platform, const JobError& error) {
    platform.beep.beep();
    platform.messageBox.show(errorMessage(error), MessageButtons::Ok, MessageIcon::Critical,
                             kErrorTitle);
}

std::optional<SheetSides> loadSides(Platform& platform, const std::string& path,
                                    const HeaderSettings& header) {
    Hourglass busy(platform.pointer);
    // The date is taken once here, so all headers of one preview or print carry the same day.
    Result<SheetSides> sides =
        SheetSides::load(path, header, platform.clock.today(), platform.messageBox);
    if (!sides) {
        showError(platform, JobError::forFile(sides.error().number, path));
        return std::nullopt;
    }
    return std::move(*sides);
}

PrinterSides sidesOf(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return PrinterSides::File;
    const QList<QPrinter::DuplexMode> modes = QPrinterInfo(printer).supportedDuplexModes();
    // Only short-edge duplex counts. A printer that offers nothing but long-edge turning is
    // handled as one-sided, with the paper put back by hand.
    return modes.contains(QPrinter::DuplexShortSide) ? PrinterSides::Two : PrinterSides::One;
}

} // namespace

// The painter must already be active on the printer. The first error stops the painting, and the
// caller ends the painter.
std::optional<JobError> paintSheetSides(QPrinter& printer, QPainter& painter, SheetSides& sides,
                                        const std::vector<int>& order, const std::string& path) {
    SheetSidePainter sidePainter(pageEncoding(sides.profile()), sides.headerEncoding());
    const QRectF sheet(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Read before newPage, so a failed read does not start another page.
        const Result<PrintedSide> side = sides.side(order[i]);
        if (!side)
            return JobError::forFile(side.error().number, path);
        // The first side uses the page that beginning the painter has opened; only later ones need
        // a new page.
        if (i > 0 && !printer.newPage())
            return JobError::withCode(kPrinterError);
        sidePainter.paint(painter, sheet, *side);
    }
    return std::nullopt;
}

void previewBooklet(DocumentHost& host, QWidget& parent, const std::string& path,
                    const HeaderSettings& header) {
    std::optional<SheetSides> loaded = loadSides(host.platform(), path, header);
    if (!loaded)
        return;
    // The callback shares ownership, so the loaded sides live as long as it does, and each call
    // paints from the same page table without cutting the file again.
    auto sides = std::make_shared<SheetSides>(std::move(*loaded));
    Platform& platform = host.platform();
    host.platform().printDialogs.showPreview(&parent, [sides, path, &platform](QPrinter& printer) {
        std::vector<int> order(static_cast<std::size_t>(sides->count()));
        std::iota(order.begin(), order.end(), 0);
        QPainter painter(&printer);
        if (const std::optional<JobError> error =
                paintSheetSides(printer, painter, *sides, order, path))
            showError(platform, *error);
    });
}

void printBookletOnPrinter(DocumentHost& host, QWidget& parent, const std::string& path,
                           const HeaderSettings& header) {
    Platform& platform = host.platform();
    std::optional<SheetSides> sides = loadSides(platform, path, header);
    if (!sides)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // Cancelling the dialog ends here, before anything is printed.
    if (!host.platform().printDialogs.choosePrinter(printer, &parent))
        return;
    // The halves stand side by side on a landscape sheet whatever the dialog was left at.
    printer.setPageOrientation(QPageLayout::Landscape);
    const PrinterSides printerSides = sidesOf(printer);
    // The duplex mode is set explicitly to match the side order: the front-and-back order of
    // printerJobs would be wrong on single-sided sheets.
    printer.setDuplex(printerSides == PrinterSides::Two ? QPrinter::DuplexShortSide
                                                        : QPrinter::DuplexNone);
    const std::vector<std::vector<int>> jobs = printerJobs(sides->count(), printerSides);
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        // Only one-sided printing yields a second job, so only there is the user asked to put the
        // paper back.
        if (job > 0)
            platform.messageBox.show(kPaperBackInTray, MessageButtons::Ok, MessageIcon::None,
                                     kWaitingTitle);
        Hourglass busy(platform.pointer);
        // A new painter for each pass makes each a print job of its own, finished before the
        // message about the paper appears.
        QPainter painter;
        std::optional<JobError> error;
        if (!painter.begin(&printer))
            error = JobError::withCode(kPrinterError);
        else
            error = paintSheetSides(printer, painter, *sides, jobs[job], path);
        // end() is called even after an error, because it stands before the error test; its own
        // failure is reported only when there was no earlier one.
        if (painter.isActive() && !painter.end() && !error)
            error = JobError::withCode(kPrinterError);
        if (error) {
            showError(platform, *error);
            // The remaining pass is given up, so nobody is asked to turn paper for a failed first
            // pass.
            return;
        }
    }
}

} // namespace quillet
