#include "platform/qt/QtServices.h"

#include "platform/DrivePath.h"
#include "platform/qt/Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace quillet {

namespace {

QString qs(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// "Label|pattern|Label|pattern" as the name filters of a Qt file dialog. "*.*" means every file,
// with or without a dot in its name.
QStringList nameFilters(const std::string& filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern =
            parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
        filters << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return filters;
}

std::optional<std::string> runFileDialog(const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog dialog(dialogParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(qs(request.defaultExtension));
    const QStringList filters = nameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (!request.fileName.empty())
        dialog.selectFile(qs(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return bytes(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

} // namespace

MessageAnswer QtMessageBox::show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                 const std::string& title) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(qs(title));
    box.setText(qs(text));
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok
               : buttons == MessageButtons::OkCancel && box.clickedButton() == nullptr
                   ? MessageAnswer::Cancel
                   : MessageAnswer::Ok;
    }
}

std::optional<std::string> QtCommonDialog::showOpen(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtCommonDialog::showSave(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<FontSpec> QtCommonDialog::showFont() {
    QFont initial;
    if (lastFont_) {
        initial = QFont(qs(lastFont_->name));
        initial.setPointSizeF(lastFont_->size);
        initial.setBold(lastFont_->bold);
        initial.setItalic(lastFont_->italic);
    }
    QFontDialog dialog(initial, dialogParent());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Screen fonts only: the group of effects (underline, strikeout) is not offered, and the
    // sample beside it keeps the height it had.
    const QList<QCheckBox*> effects = dialog.findChildren<QCheckBox*>();
    if (auto* group =
            effects.isEmpty() ? nullptr : qobject_cast<QGroupBox*>(effects[0]->parent())) {
        for (QGroupBox* other : dialog.findChildren<QGroupBox*>())
            other->setMinimumHeight(group->sizeHint().height());
        group->hide();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    lastFont_ =
        FontSpec{bytes(chosen.family()), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
    return lastFont_;
}

bool QtCommonDialog::showPrinterSetup() {
    QPrintDialog dialog(&printer_.device(), dialogParent());
    // The dialog only sets the printer up; printing is the toolbar's Print button.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}

QtCommonDialog::~QtCommonDialog() {
    delete helpViewer_;
}

void QtCommonDialog::showHelp(const std::string& helpFile, const std::string& keyword) {
    if (!helpViewer_) {
        helpViewer_ = new QTextBrowser;
        helpViewer_->setAttribute(Qt::WA_DeleteOnClose);
        helpViewer_->setWindowTitle(QStringLiteral("Quillet Help"));
        helpViewer_->resize(640, 480);
        centreOnScreen(helpViewer_);
    }
    const QFileInfo file(qs(helpFile));
    if (file.isFile() && file.isReadable()) {
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        url.setFragment(qs(keyword));
        helpViewer_->setSource(url, QTextDocument::HtmlResource);
    } else {
        helpViewer_->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file "
                                            "<b>%1</b> cannot be read.</p>")
                                 .arg(qs(helpFile).toHtmlEscaped()));
    }
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

namespace {

// The exact bytes of text the program put on the clipboard, beside the plain text that other
// programs read, so bytes that are not UTF-8 survive a copy and paste inside the program.
const QString kExactTextFormat = QStringLiteral("application/x-quillet-text");

// Plain text on this platform breaks lines with LF; the documents break them with CR LF.
QString withPlatformLineBreaks(const std::string& text) {
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string withDocumentLineBreaks(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return bytes(lines);
}

} // namespace

std::optional<std::string> QtClipboard::text() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QMimeData* data = clipboard->mimeData();
    if (!data)
        return std::string();
    if (data->hasFormat(kExactTextFormat))
        return data->data(kExactTextFormat).toStdString();
    if (!data->hasText())
        return std::string();
    return withDocumentLineBreaks(data->text());
}

bool QtClipboard::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto* data = new QMimeData;
    data->setText(withPlatformLineBreaks(text));
    data->setData(kExactTextFormat, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    clipboard->setMimeData(data);
    return true;
}

namespace {

// Runs action on the settings group of section in the user's INI store of "Quillet".
template <typename Action> auto inSection(const std::string& section, Action action) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillet"),
                       QStringLiteral("Quillet"));
    settings.beginGroup(qs(section));
    return action(settings);
}

} // namespace

std::string QtSettingsStore::get(const std::string& section, const std::string& key) {
    return inSection(
        section, [&](QSettings& settings) { return bytes(settings.value(qs(key)).toString()); });
}

void QtSettingsStore::save(const std::string& section, const std::string& key,
                           const std::string& value) {
    inSection(section, [&](QSettings& settings) { settings.setValue(qs(key), qs(value)); });
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::list(const std::string& section) {
    return inSection(section, [](QSettings& settings) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const QString& key : settings.childKeys())
            pairs.emplace_back(bytes(key), bytes(settings.value(key).toString()));
        return pairs;
    });
}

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

void QtMousePointer::setHourglass(bool busy) {
    if (busy) {
        if (depth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (depth_ > 0 && --depth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void QtEventPump::processEvents() {
    QCoreApplication::processEvents();
}

std::string QtProgramDirectory::path() {
    const QByteArray home = qgetenv("QUILLET_HOME");
    if (!home.isEmpty())
        return home.toStdString();
    return bytes(QCoreApplication::applicationDirPath());
}

std::string QtProgramDirectory::mapDrivePath(const std::string& path) {
    QString root = qEnvironmentVariable("QUILLET_DRIVE_C");
    if (root.isEmpty()) {
        const QString prefix = qEnvironmentVariable("WINEPREFIX");
        const QString home = QDir::homePath() + QStringLiteral("/.wine/drive_c");
        if (!prefix.isEmpty())
            root = prefix + QStringLiteral("/drive_c");
        else if (QFileInfo(home).isDir())
            root = home;
        else
            root = QStringLiteral("/");
    }
    return quillet::mapDrivePath(path, bytes(root));
}

void QtBeep::beep() {
    QApplication::beep();
}

Date QtClock::today() {
    const QDate date = QDate::currentDate();
    return Date{date.year(), date.month(), date.day()};
}

} // namespace quillet
