/*
 * Keeps settings in the user's INI file, or in memory for the rest of the run once that file
 * proves unfit. Every operation asks fileUsable first, since QSettings must not be given a pipe or
 * an unreadable file. While the file is usable, each call opens a QSettings of its own through
 * inSection, and its destructor writes any change.
 */
#include "platform/qt/QtServices.h"

#include "platform/Files.h"
#include "platform/qt/QtText.h"

#include <QFile>
#include <QSettings>

#include <cerrno>

namespace quillet {

namespace {

const QString kProbeExtension = QStringLiteral("quillet-probe");

bool readNothing(QIODevice&, QSettings::SettingsMap&) {
    return true;
}
bool writeNothing(QIODevice&, const QSettings::SettingsMap&) {
    return true;
}

// Runs action on the settings group of section in the INI file.
template <typename Action>
auto inSection(const std::string& file, const std::string& section, Action action) {
    QSettings settings(QFile::decodeName(QByteArray::fromStdString(file)), QSettings::IniFormat);
    settings.beginGroup(qs(section));
    return action(settings);
}

} // namespace

// A format of its own is given the folder and name that IniFormat is given, ending in its own
// extension, so the name comes from QSettings itself without the INI file being opened.
std::string userSettingsFile() {
    // Static because Qt has only a limited number of custom formats, and each registration takes
    // one.
    static const QSettings::Format probe =
        QSettings::registerFormat(kProbeExtension, readNothing, writeNothing);
    const QSettings named(probe, QSettings::UserScope, QStringLiteral("Quillet"),
                          QStringLiteral("Quillet"));
    QString path = named.fileName();
    // Only the extension goes, the dot stays: "Quillet.quillet-probe" loses 13 characters and
    // becomes "Quillet.ini".
    path.chop(kProbeExtension.size());
    return QFile::encodeName(path + QStringLiteral("ini")).toStdString();
}

bool QtSettingsStore::fileUsable() {
    // A refusal is final for the run, so settings never move back from memory to the file halfway.
    if (!refusal_.empty())
        return false;
    if (file_.empty())
        file_ = userSettingsFile();
    const Result<FileDescriptor> file = openRegularFile(file_);
    // A file that does not exist yet is fine: QSettings creates it at the first save.
    if (file || file.error().number == ENOENT)
        return true;
    refusal_ = "The settings file " + file_ + " cannot be read (" + notReadBecause(file.error()) +
               "); recent files and options are kept for this run only.";
    return false;
}

std::string QtSettingsStore::refusal() {
    // Runs the check now, so the reason is known even before any setting is read.
    fileUsable();
    return refusal_;
}

std::string QtSettingsStore::get(const std::string& section, const std::string& key) {
    if (!fileUsable())
        return memory_.get(section, key);
    return inSection(file_, section, [&](QSettings& settings) {
        return bytes(settings.value(qs(key)).toString());
    });
}

void QtSettingsStore::save(const std::string& section, const std::string& key,
                           const std::string& value) {
    if (!fileUsable())
        return memory_.save(section, key, value);
    inSection(file_, section, [&](QSettings& settings) { settings.setValue(qs(key), qs(value)); });
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::list(const std::string& section) {
    if (!fileUsable())
        return memory_.list(section);
    return inSection(file_, section, [](QSettings& settings) {
        std::vector<std::pair<std::string, std::string>> pairs;
        // childKeys gives the keys directly in the section, not those of groups below it.
        for (const QString& key : settings.childKeys())
            pairs.emplace_back(bytes(key), bytes(settings.value(key).toString()));
        return pairs;
    });
}

} // namespace quillet
