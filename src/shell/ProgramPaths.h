#pragma once

#include "platform/Environment.h"
#include "platform/Printing.h"

#include <string>
#include <vector>

namespace quillet {

// The program's directory and the files the program keeps there, and the other folders and
// devices it uses: every one is chosen here.
struct ProgramPaths {
    std::string directory;
    std::string HelpFilePath;
    std::string SettingsFilePath;
    std::string DictionaryFilePath;
    // The unsaved texts kept for a restart after a crash: the per-user data folder's, so that
    // several program directories share them.
    std::string recoveryFolder;
    // The files open at the end of the last run, in the per-user data folder.
    std::string sessionFilePath;
    // Where a file written in place keeps its old content meanwhile.
    std::string keptCopyFolder;
    // The folders of the installed hunspell dictionaries: QUILLET_HUNSPELL_DIRS, else the system's.
    std::vector<std::string> hunspellFolders;
    // The words added to hunspell dictionaries, a list per dictionary, in the per-user data folder.
    std::string personalWordsFolder;
    // "LPT1": the file named by QUILLET_LPT1, which captures the job, else /dev/lp0.
    PrinterDevice printerPort;

    // The files of a program directory, without the other folders.
    static ProgramPaths in(const std::string& directory);

    // Chooses the program's directory: QUILLET_HOME when set; else the executable's folder when
    // it holds the word list and may be written (a build folder or an unpacked copy); else the
    // per-user data folder, which is created and given a copy of the shipped word list the first
    // time, so that Add can grow it, while the help file stays in the installed data folder.
    static ProgramPaths prepare(const ProgramFolders& folders);
};

} // namespace quillet
