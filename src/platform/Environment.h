#pragma once

#include <string>

namespace quillet {

// The program-wide mouse pointer.
class MousePointer {
public:
    virtual ~MousePointer() = default;
    virtual void setHourglass(bool busy) = 0;
};

// The folders among which the program's directory is chosen at start-up.
struct ProgramFolders {
    std::string home;          // QUILLET_HOME, "" when it is not set
    std::string executable;    // the executable's folder
    std::string userData;      // the per-user data folder
    std::string installedData; // the installed program's shared files, such as the help file
    std::string cache;         // the per-user cache folder
    std::string printerPort;   // QUILLET_LPT1, "" when it is not set
    std::string hunspellDirs;  // QUILLET_HUNSPELL_DIRS, "" when it is not set
};

// Where the program's files live and how the paths of the system it was made for map onto
// this one.
class ProgramDirectory {
public:
    virtual ~ProgramDirectory() = default;
    virtual ProgramFolders folders() = 0;
    // Maps a drive path such as "C:\CONFIG.SYS" to a file of this system; other paths unchanged.
    virtual std::string mapDrivePath(const std::string& path) = 0;
};

class SystemBeep {
public:
    virtual ~SystemBeep() = default;
    virtual void beep() = 0;
};

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() = 0;
};

} // namespace quillet
