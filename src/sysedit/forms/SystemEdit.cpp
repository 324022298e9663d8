/*
 * Opens the listed system files one after another as document windows, and puts the command for
 * this in two menus. Each menu entry binds its own origin into the action, so one function serves
 * both and learns from that value how to show the document buttons. A failed read ends the loop,
 * keeps the windows already opened and is reported last.
 */
#include "sysedit/forms/SystemEdit.h"

#include "platform/Files.h"
#include "shell/FileModule.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "sysedit/SystemFiles.h"

#include <string>

namespace quillet {

void SystemEdit(DocumentHost& host, SystemEditFrom from) {
    Platform& platform = host.platform();
    bool opened = false;
    std::string failed;
    {
        Hourglass busy(platform.pointer);
        for (const char* listed : kSystemFiles) {
            const std::string path = platform.directory.mapDrivePath(listed);
            const DocumentRead read = readDocumentFile(path);
            if (!read.text) {
                failed = listed;
                break;
            }
            host.openDocumentWindow(listed, path, *read.text);
            opened = true;
        }
        // If the first file already fails, no window was opened and the buttons stay as they were.
        if (opened)
            host.showDocumentButtons(from == SystemEditFrom::FrameMenu, true);
    }
    // Told only after the scope of the Hourglass has ended.
    if (!failed.empty())
        platform.messageBox.inform(cantOpenMessage(failed));
}

void declareSystemEdit(CommandCatalog& catalog) {
    const auto from = [](SystemEditFrom menu) -> CommandAction {
        return [menu](const CommandContext& context) { SystemEdit(context.host, menu); };
    };
    catalog.add(MenuOwner::Document, "SystemEditMenu", QStringLiteral("System Edit"),
                groups::kToolsSystemFiles, {}, from(SystemEditFrom::DocumentMenu));
    catalog.add(MenuOwner::Frame, "SystemEditMenu", QStringLiteral("System Edit"), groups::kBar, {},
                from(SystemEditFrom::FrameMenu));
}

} // namespace quillet
