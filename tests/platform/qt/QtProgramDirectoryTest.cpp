#include "platform/qt/QtServices.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <filesystem>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Sets (or with nullptr unsets) an environment variable for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~Environment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Every drive below gets its own Windows folder, spelt in a letter case of its own.
std::string driveWithWinIni(const fs::path& root) {
    fs::create_directories(root / "Windows");
    testing::writeFileBytes((root / "Windows" / "Win.ini").string(), "x");
    return (root / "Windows" / "Win.ini").string();
}

TEST(QtProgramDirectory, DriveCIsTheNamedFolderThenWineThenTheRoot) {
    testing::TempDir dir;
    const std::string named = driveWithWinIni(dir.path() / "named");
    const std::string prefixed = driveWithWinIni(dir.path() / "prefix" / "drive_c");
    const std::string homed = driveWithWinIni(dir.path() / "home" / ".wine" / "drive_c");
    fs::create_directories(dir.path() / "bare");
    const std::string winIni = "C:\\WINDOWS\\WIN.INI";
    QtProgramDirectory directory;

    Environment home("HOME", (dir.path() / "home").c_str());
    {
        Environment drive("QUILLET_DRIVE_C", (dir.path() / "named").c_str());
        Environment wine("WINEPREFIX", (dir.path() / "prefix").c_str());
        EXPECT_EQ(directory.mapDrivePath(winIni), named);
    }
    {
        Environment drive("QUILLET_DRIVE_C", nullptr);
        Environment wine("WINEPREFIX", (dir.path() / "prefix").c_str());
        EXPECT_EQ(directory.mapDrivePath(winIni), prefixed);
    }
    Environment drive("QUILLET_DRIVE_C", nullptr);
    Environment wine("WINEPREFIX", nullptr);
    EXPECT_EQ(directory.mapDrivePath(winIni), homed);
    EXPECT_EQ(directory.mapDrivePath("/already/a/path"), "/already/a/path");

    Environment bare("HOME", (dir.path() / "bare").c_str());
    EXPECT_EQ(directory.mapDrivePath("C:\\ETC\\PASSWD"), "/etc/passwd");
    EXPECT_EQ(directory.mapDrivePath("C:\\CONFIG.SYS"), "/CONFIG.SYS");
}

} // namespace
} // namespace quillet
