/*
 * Stands in front of another CommonDialog and fills in the folder that an open or save request
 * leaves empty. Both take the same path: startingInItsFolder completes a copy of the request, the
 * wrapped dialog asks the user, and remember notes the chosen folder for next time.
 */
#include "shell/DialogFolder.h"

#include <filesystem>

namespace quillet {

namespace {

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

DialogFolder::DialogFolder(CommonDialog& dialog, std::function<std::string()> activeFile,
                           std::function<std::string()> programDirectory)
    : dialog_(dialog), activeFile_(std::move(activeFile)),
      programDirectory_(std::move(programDirectory)) {}

std::optional<std::string> DialogFolder::showOpen(const FileDialogRequest& request) {
    return remember(dialog_.showOpen(startingInItsFolder(request)));
}

std::optional<std::string> DialogFolder::showSave(const FileDialogRequest& request) {
    return remember(dialog_.showSave(startingInItsFolder(request)));
}

FileDialogRequest DialogFolder::startingInItsFolder(const FileDialogRequest& request) const {
    FileDialogRequest started = request;
    if (!started.folder.empty())
        return started;
    const std::string active = folderOf(activeFile_());
    // An active file named without a folder, such as "A.HTM", counts as none, and the next source
    // is tried.
    started.folder = !active.empty()        ? active
                     : !lastFolder_.empty() ? lastFolder_
                                            : programDirectory_();
    return started;
}

std::optional<std::string> DialogFolder::remember(std::optional<std::string> chosen) {
    // A cancelled dialog or a bare file name leaves the last folder as it was.
    if (chosen && !folderOf(*chosen).empty())
        lastFolder_ = folderOf(*chosen);
    return chosen;
}

} // namespace quillet
