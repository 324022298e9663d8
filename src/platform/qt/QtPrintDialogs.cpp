/*
 * Shows Qt's print dialogs: choosePrinter blocks and edits the caller's printer, while showPreview
 * returns at once and paints later through a callback.
 */
#include "platform/qt/QtPrintDialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quillet {

bool QtPrintDialogs::choosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::showPreview(QWidget* parent, std::function<void(QPrinter&)> paint) {
    auto* preview = new QPrintPreviewDialog(parent);
    preview->setObjectName(QStringLiteral("printPreview"));
    // Nobody keeps a pointer to the preview, so it deletes itself on closing.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->printer()->setPageOrientation(QPageLayout::Landscape);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [paint = std::move(paint)](QPrinter* printer) { paint(*printer); });
    // The callback can run many times after this returns, so whatever it captures must outlive the
    // preview.
    preview->open();
}

} // namespace quillet
