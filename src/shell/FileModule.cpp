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

} // namespace quillet
