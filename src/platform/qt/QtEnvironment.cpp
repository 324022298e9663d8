/*
 * Answers what the program asks of its surroundings: the wait cursor, its folders, the root that
 * stands for drive C, the beep and the date. Folders and drive root are worked out afresh from
 * environment variables and Qt's locations at each call; only the wait cursor keeps state between
 * calls.
 */
#include "platform/qt/QtServices.h"

#include "platform/DrivePath.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillet {

void QtMousePointer::setHourglass(bool busy) {
    if (busy) {
        // Calls nest: true, true, false leaves the cursor up, and one more false takes it down. A
        // false at depth 0 is ignored, so each restore matches one override.
        if (depth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (depth_ > 0 && --depth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

ProgramFolders QtProgramDirectory::folders() {
    const QString executable = QCoreApplication::applicationDirPath();
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Values are matched by position, so their order must follow the members of ProgramFolders. An
    // empty Qt location stays empty instead of becoming "/Quillet".
    return ProgramFolders{
        qgetenv("QUILLET_HOME").toStdString(),
        bytes(executable),
        userData.isEmpty() ? std::string() : bytes(userData + QStringLiteral("/Quillet")),
        // The install rules name the data folder relative to the executable's, so an installed
        // tree can be moved as a whole.
        bytes(QDir::cleanPath(executable + QStringLiteral("/" QUILLET_INSTALLED_DATA))),
        cache.isEmpty() ? std::string() : bytes(cache + QStringLiteral("/Quillet")),
        qgetenv("QUILLET_LPT1").toStdString(),
        qgetenv("QUILLET_HUNSPELL_DIRS").toStdString(),
    };
}

std::string QtProgramDirectory::mapDrivePath(const std::string& path) {
    QString root = qEnvironmentVariable("QUILLET_DRIVE_C");
    if (root.isEmpty()) {
        const QString prefix = qEnvironmentVariable("WINEPREFIX");
        const QString home = QDir::homePath() + QStringLiteral("/.wine/drive_c");
        // WINEPREFIX is taken without a look at the disk; only the home folder's drive_c has to
        // exist to be chosen.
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
