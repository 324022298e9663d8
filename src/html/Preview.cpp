#include "html/Preview.h"

#include "platform/Platform.h"

namespace quillet {

void showInBrowser(Platform& platform, const std::string& path) {
    if (!platform.browser.showFile(path))
        platform.messageBox.show("No web browser could be started to show " + path + ".",
                                 MessageButtons::Ok, MessageIcon::Exclamation, kApplicationTitle);
}

} // namespace quillet
