/*
 * Works out where the program's files and folders are. prepare first has programDirectory settle
 * the program's directory, and in fills in the file names for whichever folder was chosen. It then
 * adds the per-user paths, which fall back to that directory when there is no user data folder.
 * Settling on the user data folder also touches the disk: the folder is made and the word list may
 * be copied into it.
 */
#include "shell/ProgramPaths.h"

#include "platform/Files.h"
#include "platform/PathSafety.h"
#include "spell/HunspellDictionaries.h"

#include <filesystem>
#include <unistd.h>

namespace quillet {

namespace {

namespace fs = std::filesystem;

bool holdsWritableWordList(const std::string& folder) {
    std::error_code error;
    return fs::is_regular_file(ProgramPaths::in(folder).DictionaryFilePath, error) &&
           ::access(folder.c_str(), W_OK) == 0;
}

// Copies the shipped word list into the user's folder unless a copy, perhaps grown, is there.
void copyWordListOnFirstUse(const std::string& shipped, const std::string& copy) {
    std::error_code error;
    // symlink_status does not follow links, so even a link that leads nowhere counts as a copy and
    // is left alone.
    if (fs::exists(fs::symlink_status(copy, error)))
        return;
    if (const auto words = readWholeFile(shipped))
        writeFileAtomically(copy, *words);
}

ProgramPaths programDirectory(const ProgramFolders& folders) {
    if (!folders.home.empty())
        return ProgramPaths::in(folders.home);
    // Without a user data folder the executable's folder serves even when it has no word list or
    // cannot be written.
    if (folders.userData.empty() || holdsWritableWordList(folders.executable))
        return ProgramPaths::in(folders.executable);
    const ProgramPaths shipped = ProgramPaths::in(folders.installedData);
    ProgramPaths paths = ProgramPaths::in(folders.userData);
    // The folder has to exist before the word list is copied into it.
    makePrivateFolder(folders.userData);
    paths.HelpFilePath = shipped.HelpFilePath;
    copyWordListOnFirstUse(shipped.DictionaryFilePath, paths.DictionaryFilePath);
    return paths;
}

} // namespace

ProgramPaths ProgramPaths::in(const std::string& directory) {
    // "/opt/q" and "/opt/q/" both give "/opt/q/ql.hlp"; an empty directory gives the bare
    // "ql.hlp", relative to the working directory.
    const std::string folder =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    // The values go by position, so their order must follow the declaration of the fields; prepare
    // fills the empty ones.
    return ProgramPaths{directory,
                        folder + "ql.hlp",
                        folder + "config.dat",
                        folder + "ql_spell.dat",
                        {},
                        {},
                        {},
                        {},
                        {},
                        {}};
}

ProgramPaths ProgramPaths::prepare(const ProgramFolders& folders) {
    ProgramPaths paths = programDirectory(folders);
    // The user data folder wins even when folders.home decided the program's directory.
    const std::string& perUser = folders.userData.empty() ? paths.directory : folders.userData;
    paths.recoveryFolder = perUser + "/recovery";
    paths.sessionFilePath = perUser + "/session";
    paths.keptCopyFolder = folders.cache.empty() ? perUser + "/kept" : folders.cache;
    paths.hunspellFolders = quillet::hunspellFolders(folders.hunspellDirs);
    paths.personalWordsFolder = perUser + "/words";
    paths.printerPort = folders.printerPort.empty() ? PrinterDevice{"/dev/lp0", false}
                                                    : PrinterDevice{folders.printerPort, true};
    return paths;
}

} // namespace quillet
