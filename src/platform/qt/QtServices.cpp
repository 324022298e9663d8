/*
 * Implements the program's services on Qt, from message boxes and file dialogs to settings,
 * printing and the clock. Text passes between the program's UTF-8 strings and Qt's through qs and
 * bytes. Dialogs take the active window as parent and block until answered, while the help window
 * stays open beside the program. Printer setup and printText share one QPrinter, so a choice made
 * in the dialog holds for later jobs. The last font, the help window and the wait cursor's depth
 * also outlive a call.
 */
#include "platform/qt/QtServices.h"

#include "platform/DrivePath.h"
#include "platform/qt/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace quillet {

namespace {

// The length is passed along, so a zero byte inside the text does not cut it short.
QString qs(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

// Asked anew for each dialog, since the active window changes; null when the program has none,
// which leaves the dialog without a parent.
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// "Label|pattern|Label|pattern" as the name filters of a Qt file dialog. "*.*" means every file,
// with or without a dot in its name.
QStringList nameFilters(const std::string& filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Takes the parts in pairs: "Text|*.txt|All|*.*" gives "Text (*.txt)" and "All (*)". A last
    // label without a pattern is dropped, and an empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern =
            parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
        filters << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return filters;
}

// Serves both opening and saving; the mode decides whether the file must already exist. Gives
// nullopt when the user cancels.
std::optional<std::string> runFileDialog(const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog dialog(dialogParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Qt adds this extension to a name typed without one.
    dialog.setDefaultSuffix(qs(request.defaultExtension));
    const QStringList filters = nameFilters(request.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, the list from 0: index 2 selects filters[1]. An index outside the
    // list leaves the dialog's own choice.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (!request.fileName.empty())
        dialog.selectFile(qs(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return bytes(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

// Made at the first call, so the first call must come after the application object exists. It then
// lives until the program ends, which is what carries the settings from one job to the next.
QPrinter& sharedPrinter() {
    static QPrinter printer;
    return printer;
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
        // Pressing Ok arrives here, as it has no case of its own. Only an OkCancel box closed with
        // no button clicked turns into Cancel.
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

// Opens with the font accepted last time, or the application's default font at first. Only name,
// size, bold and italic are carried over, so other choices in the dialog, such as underline, are
// lost.
std::optional<FontSpec> QtCommonDialog::showFont() {
    QFont initial;
    if (lastFont_) {
        initial = QFont(qs(lastFont_->name));
        initial.setPointSizeF(lastFont_->size);
        initial.setBold(lastFont_->bold);
        initial.setItalic(lastFont_->italic);
    }
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, initial, dialogParent());
    // Cancelling leaves lastFont_ as it was, so the next call starts from the same font.
    if (!accepted)
        return std::nullopt;
    lastFont_ =
        FontSpec{bytes(chosen.family()), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
    return lastFont_;
}

bool QtCommonDialog::showPrinterSetup() {
    // The dialog writes the choices straight into the shared printer, so the result only says
    // whether the user accepted.
    QPrintDialog dialog(&sharedPrinter(), dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

QtCommonDialog::~QtCommonDialog() {
    // The viewer has no parent to delete it. If the user has closed it, the QPointer is already
    // null and the delete does nothing.
    delete helpViewer_;
}

void QtCommonDialog::showHelp(const std::string& helpFile, const std::string& keyword) {
    // One window serves all help requests. Closing it deletes it and clears the QPointer, so the
    // next request builds a new one.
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
        // The keyword becomes the fragment of the URL, so the viewer scrolls to the anchor of that
        // name in the help page.
        url.setFragment(qs(keyword));
        helpViewer_->setSource(url, QTextDocument::HtmlResource);
    } else {
        // The name is escaped because it goes into HTML, where an ampersand or angle bracket in a
        // path would be read as markup.
        helpViewer_->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file "
                                            "<b>%1</b> cannot be read.</p>")
                                 .arg(qs(helpFile).toHtmlEscaped()));
    }
    helpViewer_->show();
    // A window left open from an earlier request may lie behind others, so showing it is not
    // enough.
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

// Two kinds of nothing: nullopt means there is no clipboard to ask, an empty string means that it
// holds no text.
std::optional<std::string> QtClipboard::text() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText())
        return std::string();
    return bytes(data->text());
}

bool QtClipboard::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(qs(text));
    return true;
}

namespace {

// Runs action on the settings group of section in the user's INI store of "Quillet".
template <typename Action> auto inSection(const std::string& section, Action action) {
    // Opened anew for each call; its destructor writes changes out, so a save has been handed to
    // the file by the time this returns. The plain auto return type makes the result a copy, which
    // may outlive the settings object.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillet"),
                       QStringLiteral("Quillet"));
    settings.beginGroup(qs(section));
    return action(settings);
}

} // namespace

// A missing key gives an empty string, just like a key saved with an empty value.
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
        // childKeys names only the keys directly in the section: a key "a/b" belongs to the
        // subgroup "a" and is not listed.
        for (const QString& key : settings.childKeys())
            pairs.emplace_back(bytes(key), bytes(settings.value(key).toString()));
        return pairs;
    });
}

// Returns an empty string on success and otherwise a message for the user.
std::string QtPrinter::printText(const std::string& text) {
    // A printer set to write to a file needs no installed printer, so both must be missing before
    // the job is turned down.
    if (QPrinterInfo::defaultPrinter().isNull() && sharedPrinter().outputFileName().isEmpty())
        return "No printer is installed.";
    QTextDocument document;
    document.setPlainText(qs(text + "\r\n"));
    document.print(&sharedPrinter());
    // print returns nothing, so the printer's state is the only sign of failure.
    if (sharedPrinter().printerState() == QPrinter::Error)
        return "The printer reported an error.";
    return "";
}

void QtMousePointer::setHourglass(bool busy) {
    if (busy) {
        // Only the first of nested requests sets the cursor and only the last release restores it;
        // surplus releases are ignored.
        if (depth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (depth_ > 0 && --depth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void QtEventPump::processEvents() {
    // Handlers of waiting events run inside this call, so a caller must expect windows and data to
    // have changed when it returns.
    QCoreApplication::processEvents();
}

// A non-empty QUILLET_HOME wins and is returned as it stands, without a check that the folder
// exists.
std::string QtProgramDirectory::path() {
    const QByteArray home = qgetenv("QUILLET_HOME");
    if (!home.isEmpty())
        return home.toStdString();
    return bytes(QCoreApplication::applicationDirPath());
}

std::string QtProgramDirectory::mapDrivePath(const std::string& path) {
    // The first source that yields a root wins, and a variable set to nothing counts as unset.
    // With none of them, "/" stands for drive C.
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
    // The namespace is needed: the plain name would find this one-argument member and the call
    // would not compile.
    return quillet::mapDrivePath(path, bytes(root));
}

void QtBeep::beep() {
    QApplication::beep();
}

Date QtClock::today() {
    const QDate date = QDate::currentDate();
    // QDate counts months and days from 1, so January is month 1.
    return Date{date.year(), date.month(), date.day()};
}

} // namespace quillet
