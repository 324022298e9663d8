#pragma once

#include "platform/Environment.h"

#include <string>

namespace quillet {

// The program's directory and the files the program keeps there.
struct ProgramPaths {
    std::string directory;
    std::string HelpFilePath;
    std::string SettingsFilePath;
    std::string DictionaryFilePath;

    static ProgramPaths in(const std::string& directory);

    // Chooses the program's directory: QUILLET_HOME when set; else the executable's folder when
    // it holds the word list and may be written (a build folder or an unpacked copy); else the
    // per-user data folder, which is created and given a copy of the shipped word list the first
    // time, so that Add can grow it, while the help file stays in the installed data folder.
    static ProgramPaths prepare(const ProgramFolders& folders);
};

} // namespace quillet
