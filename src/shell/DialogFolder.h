#pragma once

#include "platform/CommonDialog.h"

#include <functional>
#include <string>

namespace quillet {

// The file dialogs as the program shows them: Open and Save As start in the folder of the active
// document, else in the last folder a file was chosen in during this run, else in the program's
// directory. A request that names its folder keeps it.
class DialogFolder final : public CommonDialog {
public:
    // activeFile: the path of the active document's file, or "" when it has none.
    DialogFolder(CommonDialog& dialog, std::function<std::string()> activeFile,
                 std::function<std::string()> programDirectory);

    std::optional<std::string> showOpen(const FileDialogRequest& request) override;
    std::optional<std::string> showSave(const FileDialogRequest& request) override;
    std::optional<FontSpec> showFont() override { return dialog_.showFont(); }
    bool showPrinterSetup() override { return dialog_.showPrinterSetup(); }
    std::optional<ColourChoice> showColour(const ColourChoice& initial, bool withAlpha) override {
        return dialog_.showColour(initial, withAlpha);
    }
    void showHelp(const std::string& helpFile, const std::string& keyword) override {
        dialog_.showHelp(helpFile, keyword);
    }

private:
    FileDialogRequest startingInItsFolder(const FileDialogRequest& request) const;
    std::optional<std::string> remember(std::optional<std::string> chosen);

    CommonDialog& dialog_;
    std::function<std::string()> activeFile_;
    std::function<std::string()> programDirectory_;
    std::string lastFolder_;
};

} // namespace quillet
