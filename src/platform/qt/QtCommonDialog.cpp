/*
 * Shows Qt's dialogs for files, colours, fonts and printer setup, each modal over the active
 * window, and turns their answers into the program's own types; a cancelled dialog gives an empty
 * optional or false. Opening and saving share runFileDialog, which differs only by mode. The
 * object remembers the last font accepted, and printer setup changes the very device that
 * QtPrinter prints on. Help is the exception: its window is not modal and stays open between calls
 * until the user closes it or this object goes.
 */
#include "platform/qt/QtServices.h"

#include "platform/Files.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace quillet {

namespace {

// "Label|pattern|Label|pattern" as the name filters of a Qt file dialog. "*.*" means every file,
// with or without a dot in its name.
QStringList nameFilters(const std::string& filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Takes the parts in pairs: "Text|*.txt|All|*.*" gives "Text (*.txt)" and "All (*)". A last
    // label without a pattern is dropped, and an empty filter gives no entries.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern =
            parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
        // Both values go in with one call of arg, so a "%2" inside a label is not taken for a
        // placeholder.
        filters << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return filters;
}

// The default extension goes only to a name that names no existing file, so Save As onto a
// Makefile writes the Makefile rather than a new Makefile.TXT beside it.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QString extension = defaultSuffix();
        // selectedFiles adds the default suffix to a name that has none, so the suffix is taken
        // away first to see the name as typed.
        setDefaultSuffix(QString());
        const QStringList typed = selectedFiles();
        const bool existing = typed.size() == 1 && QFileInfo(typed.constFirst()).isFile();
        // With the suffix "txt", a new name "notes" becomes notes.txt, while an existing
        // "Makefile" keeps its name. In that case the suffix stays empty after acceptance too,
        // because runFileDialog calls selectedFiles once more.
        if (!existing)
            setDefaultSuffix(extension);
        QFileDialog::accept();
        // A refused overwrite leaves the dialog open for another name.
        if (result() != QDialog::Accepted)
            setDefaultSuffix(extension);
    }
};

std::optional<std::string> runFileDialog(const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
    FileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(qs(request.defaultExtension));
    const QStringList filters = nameFilters(request.filter);
    dialog.setNameFilters(filters);
    // The index counts from 1, so 2 selects filters[1]; 0 or a number past the end leaves the
    // dialog's own choice.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (!request.folder.empty())
        dialog.setDirectory(qs(request.folder));
    if (!request.fileName.empty())
        dialog.selectFile(qs(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return bytes(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

} // namespace

std::optional<std::string> QtCommonDialog::showOpen(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtCommonDialog::showSave(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<ColourChoice> QtCommonDialog::showColour(const ColourChoice& initial,
                                                       bool withAlpha) {
    QColorDialog::ColorDialogOptions options;
    if (withAlpha)
        options |= QColorDialog::ShowAlphaChannel;
    const QColor chosen =
        QColorDialog::getColor(QColor(initial.red, initial.green, initial.blue, initial.alpha),
                               QApplication::activeWindow(), QString(), options);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    // Without the alpha channel the result is always opaque, whatever alpha the initial colour
    // had.
    return ColourChoice{static_cast<std::uint8_t>(chosen.red()),
                        static_cast<std::uint8_t>(chosen.green()),
                        static_cast<std::uint8_t>(chosen.blue()),
                        static_cast<std::uint8_t>(withAlpha ? chosen.alpha() : 255)};
}

std::optional<FontSpec> QtCommonDialog::showFont() {
    // Until a font has been accepted, the dialog starts from the application's default font.
    QFont initial;
    if (lastFont_) {
        initial = QFont(qs(lastFont_->name));
        initial.setPointSizeF(lastFont_->size);
        initial.setBold(lastFont_->bold);
        initial.setItalic(lastFont_->italic);
    }
    QFontDialog dialog(initial, QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Screen fonts only: the group of effects (underline, strikeout) is not offered, and the
    // sample beside it keeps the height it had.
    const QList<QCheckBox*> effects = dialog.findChildren<QCheckBox*>();
    // The group is found as the parent of a check box, which does not depend on its translated
    // title. If there is no check box, or its parent is no group box, the dialog is left as it is.
    if (auto* group =
            effects.isEmpty() ? nullptr : qobject_cast<QGroupBox*>(effects[0]->parent())) {
        for (QGroupBox* other : dialog.findChildren<QGroupBox*>())
            other->setMinimumHeight(group->sizeHint().height());
        group->hide();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    // Reached only after OK, so a cancelled dialog keeps the font remembered before.
    lastFont_ =
        FontSpec{bytes(chosen.family()), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
    return lastFont_;
}

bool QtCommonDialog::showPrinterSetup() {
    QPrintDialog dialog(&printer_.device(), QApplication::activeWindow());
    // The dialog only sets the printer up; printing is the toolbar's Print button.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}

// Closing the help window deletes it and clears the QPointer, so this deletes only a viewer still
// open.
QtCommonDialog::~QtCommonDialog() {
    delete helpViewer_;
}

void QtCommonDialog::showHelp(const std::string& helpFile, const std::string& keyword) {
    // Null at the first call and again after the user has closed the window; otherwise the open
    // window is used again.
    if (!helpViewer_) {
        helpViewer_ = new QTextBrowser;
        helpViewer_->setAttribute(Qt::WA_DeleteOnClose);
        helpViewer_->setWindowTitle(QStringLiteral("Quillet Help"));
        helpViewer_->resize(640, 480);
        centreOnScreen(helpViewer_);
    }
    if (const std::string why = unreadableReason(helpFile); why.empty()) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(qs(helpFile)).absoluteFilePath());
        // The keyword serves as the anchor to scroll to within the help page.
        url.setFragment(qs(keyword));
        helpViewer_->setSource(url, QTextDocument::HtmlResource);
    } else {
        // The file name and the reason are escaped because they become part of HTML.
        helpViewer_->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file "
                                            "<b>%1</b> cannot be read (%2).</p>")
                                 .arg(qs(helpFile).toHtmlEscaped(), qs(why).toHtmlEscaped()));
    }
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

} // namespace quillet
