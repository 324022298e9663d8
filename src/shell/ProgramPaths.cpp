#include "shell/ProgramPaths.h"

#include "platform/Files.h"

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
    if (fs::exists(fs::symlink_status(copy, error)))
        return;
    if (const auto words = readWholeFile(shipped))
        writeFileAtomically(copy, *words);
}

} // namespace

ProgramPaths ProgramPaths::in(const std::string& directory) {
    const std::string folder =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    return ProgramPaths{directory, folder + "ql.hlp", folder + "config.dat",
                        folder + "ql_spell.dat"};
}

ProgramPaths ProgramPaths::prepare(const ProgramFolders& folders) {
    if (!folders.home.empty())
        return in(folders.home);
    if (folders.userData.empty() || holdsWritableWordList(folders.executable))
        return in(folders.executable);
    const ProgramPaths shipped = in(folders.installedData);
    ProgramPaths paths = in(folders.userData);
    std::error_code error;
    fs::create_directories(folders.userData, error);
    paths.HelpFilePath = shipped.HelpFilePath;
    copyWordListOnFirstUse(shipped.DictionaryFilePath, paths.DictionaryFilePath);
    return paths;
}

} // namespace quillet
