#include "shell/FileModule.h"

#include "platform/CommonDialog.h"

namespace quillet {

std::string SaveAsDialog(CommonDialog& dialog, const std::string& name) {
    FileDialogRequest request;
    request.fileName = name;
    request.filterIndex = 2;
    return dialog.showSave(request).value_or(std::string());
}

std::string closeQuestion(const std::string& caption) {
    return "The text in [" + caption + "] has changed.\r\nDo you want to save the changes?";
}

std::string reloadQuestion(const std::string& caption) {
    return "The file [" + caption +
           "] has been changed by another program.\r\nDo you want to reload it?";
}

std::string reloadOverChangesQuestion(const std::string& caption) {
    return "The text in [" + caption +
           "] has changed.\r\nDo you want to reload the file and lose the changes?";
}

std::string overwriteQuestion(const std::string& caption) {
    return "The file [" + caption +
           "] has been changed by another program since it was opened.\r\nDo you want to "
           "overwrite it?";
}

} // namespace quillet
