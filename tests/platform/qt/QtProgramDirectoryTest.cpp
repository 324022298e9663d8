/*
 * Points environment variables at temporary folders and checks which program folders are reported
 * and which real file a drive C path leads to. One directory object is asked again after the
 * variables change, so it has to read them at each call and not keep earlier answers.
 */
#include "platform/qt/QtServices.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>

#include <filesystem>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Sets (or with nullptr unsets) an environment variable for as long as it lives.
class Environment {
public:
    // Saves the old value before changing it. Only the name's pointer is kept, so the name must
    // outlive the object; the value is needed just during the call.
    Environment(const char* name, const char* value) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // Objects for the same variable may nest, since they are destroyed in reverse order and each
    // puts back what it found.
    ~Environment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    // Tells an unset variable from one set to an empty value, which qgetenv returns alike.
    bool had_;
    QByteArray old_;
};

// Every drive below gets its own Windows folder, spelt in a letter case of its own.
std::string driveWithWinIni(const fs::path& root) {
    fs::create_directories(root / "Windows");
    testing::writeFileBytes((root / "Windows" / "Win.ini").string(), "x");
    // Returns the path as spelt on disk, which is what the mapping must give for a path in
    // capitals.
    return (root / "Windows" / "Win.ini").string();
}

TEST(QtProgramDirectory, OffersTheHomeVariableTheExecutablesTheUsersAndTheInstalledFolder) {
    testing::TempDir dir;
    Environment dataHome("XDG_DATA_HOME", dir.file("data").c_str());
    QtProgramDirectory directory;
    {
        Environment home("QUILLET_HOME", dir.file("home").c_str());
        EXPECT_EQ(directory.folders().home, dir.file("home"));
    }
    // With the variable unset the home folder is empty, not a guess.
    Environment home("QUILLET_HOME", nullptr);
    const ProgramFolders folders = directory.folders();
    EXPECT_EQ(folders.home, "");
    EXPECT_EQ(folders.executable, QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(folders.userData, dir.file("data") + "/Quillet");
    // bin/quillet finds its shipped files in share/quillet beside bin/.
    EXPECT_EQ(folders.installedData,
              (fs::path(folders.executable).parent_path() / "share" / "quillet").string());
}

TEST(QtProgramDirectory, DriveCIsTheNamedFolderThenWineThenTheRoot) {
    testing::TempDir dir;
    const std::string named = driveWithWinIni(dir.path() / "named");
    const std::string prefixed = driveWithWinIni(dir.path() / "prefix" / "drive_c");
    const std::string homed = driveWithWinIni(dir.path() / "home" / ".wine" / "drive_c");
    fs::create_directories(dir.path() / "bare");
    // In capitals, while the disk has Windows/Win.ini, so a match has to ignore letter case.
    const std::string winIni = "C:\\WINDOWS\\WIN.INI";
    QtProgramDirectory directory;

    Environment home("HOME", (dir.path() / "home").c_str());
    {
        Environment drive("QUILLET_DRIVE_C", (dir.path() / "named").c_str());
        Environment wine("WINEPREFIX", (dir.path() / "prefix").c_str());
        // Both variables name a usable drive here, and QUILLET_DRIVE_C wins.
        EXPECT_EQ(directory.mapDrivePath(winIni), named);
    }
    {
        Environment drive("QUILLET_DRIVE_C", nullptr);
        Environment wine("WINEPREFIX", (dir.path() / "prefix").c_str());
        EXPECT_EQ(directory.mapDrivePath(winIni), prefixed);
    }
    Environment drive("QUILLET_DRIVE_C", nullptr);
    Environment wine("WINEPREFIX", nullptr);
    // With neither set, .wine/drive_c under HOME is used.
    EXPECT_EQ(directory.mapDrivePath(winIni), homed);
    // A path without a drive letter comes back unchanged.
    EXPECT_EQ(directory.mapDrivePath("/already/a/path"), "/already/a/path");

    // This home has no .wine folder, so drive C falls back to the root. It covers the HOME set
    // above until the test ends.
    Environment bare("HOME", (dir.path() / "bare").c_str());
    // An existing file is found in its real spelling; CONFIG.SYS is not there, so its name stays
    // as given.
    EXPECT_EQ(directory.mapDrivePath("C:\\ETC\\PASSWD"), "/etc/passwd");
    EXPECT_EQ(directory.mapDrivePath("C:\\CONFIG.SYS"), "/CONFIG.SYS");
}

} // namespace
} // namespace quillet
