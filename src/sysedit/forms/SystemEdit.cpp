#include "sysedit/forms/SystemEdit.h"

#include "shell/FileModule.h"
#include "shell/forms/frmMDI.h"
#include "sysedit/SystemFiles.h"

#include <string>

namespace quillet {

void SystemEdit(frmMDI& frame, SystemEditFrom from) {
    Platform& platform = frame.platform();
    bool opened = false;
    std::string failed;
    {
        Hourglass busy(platform.pointer);
        for (const char* listed : kSystemFiles) {
            if (!frame.openFileInWindow(listed, platform.directory.mapDrivePath(listed))) {
                failed = listed;
                break;
            }
            opened = true;
        }
        if (opened)
            frame.showDocumentButtons(from == SystemEditFrom::FrameMenu, true);
    }
    if (!failed.empty())
        platform.messageBox.inform(cantOpenMessage(failed));
}

} // namespace quillet
